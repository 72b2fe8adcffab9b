#!/usr/bin/env bash
# The checks of the game's AppStream metainfo that the installed game and the Debian package share.
# Sourced; needs appstreamcli.

# Fails with one line on stderr unless appstreamcli takes the metainfo file and it says that the
# keyboard and a gamepad play the game and carries an empty OARS content rating (nothing to warn
# of): metainfo_check FILE.
metainfo_check() {
  local metainfo=$1 tags
  appstreamcli validate --no-net "$metainfo" >&2 || {
    echo "FAIL: appstreamcli refused $metainfo" >&2
    return 1
  }
  # The tags alone, on one line: no comments, no space between tags.
  tags=$(tr '\n' ' ' <"$metainfo" | sed -e 's/<!--[^>]*-->//g' -e 's/>[[:space:]]*</></g')
  grep -qF '<supports><control>keyboard</control><control>gamepad</control></supports>' <<<"$tags" || {
    echo "FAIL: $metainfo does not say that the keyboard and a gamepad play, and nothing else" >&2
    return 1
  }
  [[ $(grep -o '<content_rating[^>]*>' <<<"$tags") == '<content_rating type="oars-1.1"/>' ]] || {
    echo "FAIL: $metainfo has not one empty OARS 1.1 content rating" >&2
    return 1
  }
}
