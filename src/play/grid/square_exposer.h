#pragma once

#include "platform/widgets/button.h"
#include "play/grid/square_parts.h"

namespace quillory {

// One square of the grid view. It makes its letter face and its clue face only when it first needs each.
class SquareExposer : public quillory::Button {
  Q_OBJECT

 public:
  struct Templates {
    QQmlComponent* letter = nullptr;
    QQmlComponent* definition = nullptr;
  };

  SquareExposer(QQuickItem& parent, Templates templates) : Button(&parent), templates(templates) {}

  void SetLetter(char16_t letter);
  void SetDefinition(const std::vector<std::string>& texts);
  void SetBlackSquare();
  void Reset();
  void SetSquarePosAndSize(GridPosition position, double squareSize);

  // Each of these is for one kind of square, and only logs on the other.
  void SetHinted();
  Task<> SetValidated(CancellationToken token);
  void SetLetterArrow(GridArrowType arrowType, bool doubleDef);
  void SetLetterVisualState(LetterExposer::VisualState state, bool animated);
  void SetDefinitionVisualState(DefinitionExposer::VisuaState state, bool firstDef);

  QQuickItem* GetDefinitionRectTransform(bool firstDef) const;
  // Null on a clue square.
  const LetterExposer* LetterPart() const { return isLetter ? letterExposer : nullptr; }

 private:
  template <class Part>
  void ShowPart(Part*& part, QQmlComponent* prefab, QQuickItem* other);
  bool CheckIsLetter() const;

  Templates templates;
  LetterExposer* letterExposer = nullptr;
  DefinitionExposer* definitionExposer = nullptr;
  bool isLetter = false;
};

}  // namespace quillory
