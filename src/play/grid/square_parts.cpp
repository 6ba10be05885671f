/*
 * Holds the state that QML draws for the letter face and the clue face, and makes their rarer
 * parts on demand. Setters store the new value before they emit its signal, so that bindings read
 * the value already in place. Reset returns a face to its unselected state for reuse but leaves
 * its letter or clue texts, which the next setter replaces.
 */
#include "play/grid/square_parts.h"

#include "platform/core/log.h"

namespace quillory {
namespace {

const char* ArrowDrawing(GridArrowType arrowType, bool doubleDef) {
  switch (arrowType) {
    case GridArrowType::RightDown:
      return "right-down";
    case GridArrowType::Right:
      return doubleDef ? "right-split" : "right-centered";
    case GridArrowType::DownRight:
      return "down-right";
    case GridArrowType::Down:
      return "down";
    case GridArrowType::LeftDown:
      return "left-down";
    case GridArrowType::UpRight:
      return "up-right";
  }
  // A value outside the cases has no drawing; SetArrow then logs and adds nothing.
  return nullptr;
}

// Makes a part of a face that most squares never need, the first time one does.
void MakeOnce(bool& made, QQmlComponent& prefab, QQuickItem& parent, const char* part) {
  // The flag is set before the attempt, so a prefab that fails is logged once for this square and
  // not tried again.
  if (!std::exchange(made, true) && !InstantiateTemplate(prefab, parent))
    Log::Error("The {} of a square could not be made: {}", part, prefab.errorString().toStdString());
}

}  // namespace

void LetterExposer::SetLetter(char16_t value) {
  letter = value == 0 ? QString() : QString(QChar(value));
  if (value != 0) MakeOnce(hasGlyph, *glyphPrefab, *glyphArea, "letter");
  emit letterChanged();
}

void LetterExposer::SetArrow(GridArrowType arrowType, bool doubleDef) {
  const char* drawing = ArrowDrawing(arrowType, doubleDef);
  if (!drawing) return Log::Error("Invalid arrow type");
  arrows.push_back(drawing);
  emit arrowsChanged();
}

AnimationClip& LetterExposer::Clip(QQmlComponent* prefab, AnimationClip*& clip) {
  if (clip) return *clip;
  // The pointer owns the new object until its type is confirmed, so the throw below deletes it.
  // Afterwards this face becomes its parent and takes over its lifetime.
  std::unique_ptr<QObject> made(prefab->create(prefab->creationContext()));
  clip = qobject_cast<AnimationClip*>(made.get());
  if (!clip)
    throw std::runtime_error("An animation of a letter could not be made: " + prefab->errorString().toStdString());
  made.release()->setParent(this);
  return *clip;
}

void LetterExposer::SetVisualState(VisualState state, bool animated) {
  // Stands before the check for a change, so a second wrong letter plays the animation again
  // though the state stays Wrong.
  if (state == Wrong && animated) Clip(wrongPrefab, wrongAnimation).Play();
  if (std::exchange(currentVisualState, state) != state) emit visualStateChanged();
}

void LetterExposer::Reset() {
  if (!std::exchange(arrows, {}).isEmpty()) emit arrowsChanged();
  // A clip that has never played is still null and has nothing to put back.
  for (AnimationClip* clip : {wrongAnimation, validAnimation})
    if (clip) clip->Sample(0s);
  SetVisualState(NotSelected, false);
}

void DefinitionExposer::SetDefinition(const std::vector<std::string>& definitions) {
  // A refused list leaves the previous texts in place.
  if (definitions.empty() || definitions.size() > 2) return Log::Error("Definition count is not 1 or 2");
  if (definitions.size() == 2) MakeOnce(hasSecond, *secondPrefab, *bottomContainer, "second clue");
  texts.clear();
  for (const std::string& definition : definitions) texts.push_back(QString::fromStdString(definition));
  emit textsChanged();
}

void DefinitionExposer::SetVisualState(VisuaState state, bool firstDef) {
  if (!firstDef && texts.size() < 2)
    return Log::Error("Trying to set second definition visual State when there is only one definition");
  const int index = firstDef ? 0 : 1;
  // Deselecting a clue clears the selection only if that clue holds it. With clue 1 selected, a
  // late NotSelected for clue 0 changes nothing, so the two calls may come in either order.
  if (state == VisuaState::Selected)
    Select(index);
  else if (selected == index)
    Select(-1);
}

QQuickItem* DefinitionExposer::GetDefinitionRectTransform(bool firstDef) const {
  // A single clue fills the top container, so a request for the second clue gets that one too.
  return firstDef || texts.size() < 2 ? topContainer : bottomContainer;
}

void DefinitionExposer::Select(int index) {
  if (std::exchange(selected, index) != index) emit selectedChanged();
}

}  // namespace quillory
