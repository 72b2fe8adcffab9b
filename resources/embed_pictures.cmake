# Writes a C++ source holding picture files as the program's table of embedded resources of type
# "JPG", language 3079. Run with -DOUTPUT=<source> -DNUMBERS=<n|n|...> -DFILES=<path|path|...>.
string(REPLACE "|" ";" numbers "${NUMBERS}")
string(REPLACE "|" ";" files "${FILES}")

string(REPEAT "[0-9a-f]" 32 lineOfHex)
set(arrays "")
set(entries "")
foreach(number file IN ZIP_LISTS numbers files)
  file(READ "${file}" hex HEX)
  string(LENGTH "${hex}" hexLength)
  math(EXPR size "${hexLength} / 2")
  # Sixteen bytes to a line, each as 0xNN.
  string(REGEX REPLACE "(${lineOfHex})" "\\1\n    " hex "${hex}")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1, " bytes "${hex}")
  get_filename_component(name "${file}" NAME)
  string(APPEND arrays "// ${name}\nconst uint8_t picture${number}[${size}] = {\n    ${bytes}\n};\n\n")
  string(APPEND entries "    {\"JPG\", ${number}, 3079, picture${number}, sizeof picture${number}},\n")
endforeach()
list(LENGTH numbers count)

file(WRITE "${OUTPUT}.new"
"// Generated at build time from the picture files; the table of resources the program carries.
#include \"canvas/memory/embedded_resources.h\"

namespace {

${arrays}}  // namespace

extern const EmbeddedResource embeddedResources[] = {
${entries}};
extern const int embeddedResourceCount = ${count};
")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
