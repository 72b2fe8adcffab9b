// The scene renderer: fixed GL state and one complete frame of the 640 by 480 scene.
#pragma once

#include "game/rules.h"

constexpr int SceneWidth = 640;
constexpr int SceneHeight = 480;

// Texture names made by the start-up build in the current context; 0 until made.
extern unsigned int tileTexture[HighestTileValue];
extern unsigned int scoreTexture;
extern unsigned int gameOverTexture;
extern unsigned int messageTexture;
// 0 unless the run keeps a best score, whose label the game-over screen then shows.
extern unsigned int bestScoreTexture;
extern unsigned int titleTexture;

void InitializeScene();
// One frame: the title, or the grid, every tile of the piece and board (marked ones by the blink),
// the score label and, after a game, the game-over picture and message, and the best score's label
// when there is one.
void DrawScene(TickMs now);
// One whole texture on a rectangle of the scene, in white.
void DrawTexturedQuad(unsigned int texture, float x0, float y0, float x1, float y1);
