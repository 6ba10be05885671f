/*
 * Switches a square between its letter face and its clue face, and passes calls on to the face
 * they concern. SetLetter and SetDefinition choose the face and set isLetter, which the later
 * state calls check, so one of them must come first. A face once made is kept and only hidden,
 * ready for the next grid.
 */
#include "play/grid/square_exposer.h"

#include <cmath>

#include "platform/core/log.h"

namespace quillory {

template <class Part>
void SquareExposer::ShowPart(Part*& part, QQmlComponent* prefab, QQuickItem* other) {
  // The part is a reference to the member, so a face made here is found again by later calls. A
  // prefab that makes nothing, or an item of another type, leaves it null and leads to the throw.
  if (!part) part = qobject_cast<Part*>(InstantiateTemplate(*prefab, *this));
  if (!part) throw std::runtime_error("A face of a square could not be made: " + prefab->errorString().toStdString());
  part->setVisible(true);
  if (other) other->setVisible(false);
}

void SquareExposer::SetLetter(char16_t letter) {
  ShowPart(letterExposer, templates.letter, definitionExposer);
  isLetter = true;
  letterExposer->SetLetter(letter);
}

void SquareExposer::SetDefinition(const std::vector<std::string>& texts) {
  ShowPart(definitionExposer, templates.definition, letterExposer);
  isLetter = false;
  definitionExposer->SetDefinition(texts);
}

void SquareExposer::SetBlackSquare() {
  // A black square is a letter face without a letter, so it passes CheckIsLetter. This call comes
  // first because it makes the face that the next line uses.
  SetLetter(0);
  letterExposer->SetVisualState(LetterExposer::Black, false);
}

void SquareExposer::Reset() {
  // The hidden face is reset too, or it would come back with its old state when the square changes
  // kind.
  if (letterExposer) letterExposer->Reset();
  if (definitionExposer) definitionExposer->Reset();
}

// Edges fall on whole pixels, so that neighbours meet exactly.
void SquareExposer::SetSquarePosAndSize(GridPosition position, double squareSize) {
  const auto edge = [squareSize](int index) { return std::round(index * squareSize); };
  setPosition({edge(position.x), edge(position.y)});
  // Reads the position set just above. With a side of 33.5 the edges fall at 0, 34, 67 and 101, so
  // the squares are 34, 33 and 34 wide.
  setSize({edge(position.x + 1) - x(), edge(position.y + 1) - y()});
}

void SquareExposer::SetHinted() { isLetter ? letterExposer->SetHinted() : Log::Error("Trying to hint a definition"); }

Task<> SquareExposer::SetValidated(CancellationToken token) {
  if (CheckIsLetter()) co_await letterExposer->SetValidated(token);
}

void SquareExposer::SetLetterArrow(GridArrowType arrowType, bool doubleDef) {
  if (CheckIsLetter()) letterExposer->SetArrow(arrowType, doubleDef);
}

void SquareExposer::SetLetterVisualState(LetterExposer::VisualState state, bool animated) {
  if (CheckIsLetter()) letterExposer->SetVisualState(state, animated);
}

void SquareExposer::SetDefinitionVisualState(DefinitionExposer::VisuaState state, bool firstDef) {
  // A new square has isLetter false but no clue face yet, so the pointer is checked as well.
  if (isLetter || !definitionExposer) return Log::Error("Trying to set a letter as Definition selected");
  definitionExposer->SetVisualState(state, firstDef);
}

QQuickItem* SquareExposer::GetDefinitionRectTransform(bool firstDef) const {
  return definitionExposer ? definitionExposer->GetDefinitionRectTransform(firstDef) : nullptr;
}

bool SquareExposer::CheckIsLetter() const {
  if (!isLetter) Log::Error("Trying to set a definition as Letter selected");
  return isLetter;
}

}  // namespace quillory
