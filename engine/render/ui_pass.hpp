#pragma once
// Draws the UI elements of the active canvases over the scene, in layout
// order: each element's image (flat colour, circle or sprite, with its fill),
// then its text, then the caret of a focused input field. A held button is
// drawn darker and a non-interactable one greyed out.
namespace ms {

class Game;
class OverlayBatch;

// Returns the number of elements drawn.
int DrawUi(Game& game, OverlayBatch& batch);

}  // namespace ms
