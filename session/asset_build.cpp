// The start-up build of every canvas and texture, and the labels that follow score and game over.
#include "session/asset_build.h"

#include <GL/gl.h>

#include <cstring>

#include "canvas/decimal_text.h"
#include "canvas/font_table.h"
#include "canvas/texture_canvas.h"
#include "game/rules.h"
#include "scene/renderer.h"
#include "scene/tile_palette.h"

namespace {

constexpr char FontFace[] = "Arial";
constexpr char ScorePrefix[] = "Score: ";
constexpr int ScorePrefixLength = sizeof ScorePrefix - 1;
constexpr char GameOverMessage[] = "Congratulations!";
constexpr char BestPrefix[] = "Best: ";
constexpr char NewBestPrefix[] = "New best: ";
constexpr uint16_t GameOverPictureId = 101;
constexpr uint16_t TitlePictureId = 102;
// Near black: pure black glyph pixels would be keyed out with the untouched background.
constexpr TextColor DigitColor = MakeTextColor(1, 0, 0);
constexpr TextColor MessageColor = MakeTextColor(255, 0, 0);
constexpr const char* DigitText[HighestTileValue] = {"1", "2", "3", "4", "5"};

TextureCanvas scoreLabel;
TextureCanvas tileCanvas[HighestTileValue];
TextureCanvas messageLabel;
TextureCanvas bestScoreLabel;
TextureCanvas gameOverPicture;
TextureCanvas titlePicture;
TextBlock textBlock;
// "Score: " and room for any int; the number is rewritten in place.
char scoreText[ScorePrefixLength + DecimalTextCapacity] = "Score: ";
// The best score's label: whether the run has it, and what it last told.
bool bestScoreLabelUsed = false;
int shownBest = 0;
bool shownBestIsNew = false;
char bestText[sizeof NewBestPrefix - 1 + DecimalTextCapacity];

// False when no font can be had, so that the build fails rather than show tiles without digits.
// The five tiles share one font, rasterised once.
bool SetUpText(TextureCanvas& canvas, int cellHeight, TextColor color) {
    canvas.font = SharedTextFont(FontFace, cellHeight);
    canvas.fontShared = true;
    SetTextColor(canvas.dc, color);
    return canvas.font != nullptr;
}

// Texture names of the previous build are deleted only where they are textures of the current
// context: after a display toggle their context has gone and the new one has made none yet.
void DeleteTexture(unsigned int& name) {
    if (name != 0 && glIsTexture(name)) {
        glDeleteTextures(1, &name);
    }
    name = 0;
}

void DeletePreviousTextures() {
    for (unsigned int& name : tileTexture) {
        DeleteTexture(name);
    }
    DeleteTexture(scoreTexture);
    DeleteTexture(gameOverTexture);
    DeleteTexture(messageTexture);
    DeleteTexture(bestScoreTexture);
    DeleteTexture(titleTexture);
}

// The canvases go before the fonts they draw with.
void ReleasePreviousBuild() {
    ReleaseCanvas(scoreLabel);
    for (TextureCanvas& canvas : tileCanvas) {
        ReleaseCanvas(canvas);
    }
    ReleaseCanvas(messageLabel);
    ReleaseCanvas(bestScoreLabel);
    ReleaseCanvas(gameOverPicture);
    ReleaseCanvas(titlePicture);
    ReleaseSharedFonts();
    DeletePreviousTextures();
}

// Under the message, as wide and in its font and color.
bool BuildBestScoreLabel() {
    if (!bestScoreLabel.CreateBlank(256, 16)) {
        return false;
    }
    FillCanvas(bestScoreLabel, 255, 255, 255);
    if (!SetUpText(bestScoreLabel, 16, MessageColor)) {
        return false;
    }
    bestScoreTexture = UploadTexture(bestScoreLabel);
    return true;
}

bool BuildTile(int value) {
    TextureCanvas& canvas = tileCanvas[value - 1];
    if (!canvas.CreateBlank(64, 64)) {
        return false;
    }
    const FillColor fill = TileFillColor(value);
    FillCanvas(canvas, fill.red, fill.green, fill.blue);
    if (!SetUpText(canvas, 64, DigitColor)) {
        return false;
    }
    textBlock.text = DigitText[value - 1];
    canvas.RenderText(textBlock, AlignCenter);
    tileTexture[value - 1] = UploadTexture(canvas);
    return true;
}

// Every canvas and texture in the current context; the rules are left as they are.
bool BuildAssets(KeyState& keyState) {
    UseKeyState(keyState);
    InitializeScene();
    ReleasePreviousBuild();

    // Fault mended: see docs/behaviour.md, "The score label holds every score".
    if (!scoreLabel.CreateBlank(128, 16)) {
        return false;
    }
    FillCanvas(scoreLabel, 255, 255, 255);
    if (!SetUpText(scoreLabel, 14, SelectTileColor(1).text)) {
        return false;
    }
    scoreTexture = UploadTexture(scoreLabel);

    for (int value = 1; value <= HighestTileValue; ++value) {
        if (!BuildTile(value)) {
            return false;
        }
    }

    if (!gameOverPicture.LoadResourcePicture(GameOverPictureId)) {
        return false;
    }
    if (!messageLabel.CreateBlank(256, 16)) {
        return false;
    }
    if (!titlePicture.LoadResourcePicture(TitlePictureId)) {
        return false;
    }
    FillCanvas(messageLabel, 255, 255, 255);
    if (!SetUpText(messageLabel, 16, MessageColor)) {
        return false;
    }

    messageTexture = UploadTexture(messageLabel);
    gameOverTexture = UploadTexture(gameOverPicture);
    titleTexture = UploadTexture(titlePicture);
    return !bestScoreLabelUsed || BuildBestScoreLabel();
}

}  // namespace

bool InitializeGame(KeyState& keyState, TickMs seed) {
    if (!BuildAssets(keyState)) {
        return false;
    }
    InitializeRules(seed);
    return true;
}

bool RebuildKeepingGame(KeyState& keyState) {
    if (!BuildAssets(keyState)) {
        return false;
    }
    ReleaseKeyLatches();
    // The new labels are blank; the title shows neither of them.
    if (gameState != StateTitle) {
        RefreshScoreLabel();
    }
    if (gameState == StateGameOver) {
        RefreshMessageLabel();
        if (bestScoreLabelUsed) {
            RefreshBestScoreLabel(shownBest, shownBestIsNew);
        }
    }
    return true;
}

void RefreshScoreLabel() {
    WriteDecimal(score, scoreText + ScorePrefixLength);
    FillCanvas(scoreLabel, 255, 255, 255);
    textBlock.text = scoreText;
    scoreLabel.RenderText(textBlock, AlignLeft);
    ReuploadTexture(scoreLabel, scoreTexture);
}

void RefreshMessageLabel() {
    FillCanvas(messageLabel, 255, 255, 255);
    textBlock.text = GameOverMessage;
    messageLabel.RenderText(textBlock, AlignCenter);
    ReuploadTexture(messageLabel, messageTexture);
}

void UseBestScoreLabel(bool used) {
    bestScoreLabelUsed = used;
}

void RefreshBestScoreLabel(int best, bool isNew) {
    shownBest = best;
    shownBestIsNew = isNew;
    if (bestScoreTexture == 0) {
        return;
    }
    const char* prefix = isNew ? NewBestPrefix : BestPrefix;
    const size_t prefixLength = std::strlen(prefix);
    std::memcpy(bestText, prefix, prefixLength);
    WriteDecimal(best, bestText + prefixLength);
    FillCanvas(bestScoreLabel, 255, 255, 255);
    textBlock.text = bestText;
    bestScoreLabel.RenderText(textBlock, AlignCenter);
    ReuploadTexture(bestScoreLabel, bestScoreTexture);
}
