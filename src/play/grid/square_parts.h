#pragma once

#include <string>
#include <vector>

#include <QQmlComponent>

#include "platform/animation/animation_clip.h"
#include "platform/scene/component.h"
#include "play/model/format/grid_types.h"

namespace quillory {

// The face of a letter square.
class LetterExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QString letter MEMBER letter NOTIFY letterChanged)
  Q_PROPERTY(VisualState visualState MEMBER currentVisualState NOTIFY visualStateChanged)
  // The names of the drawings in assets/pictures/arrows/.
  Q_PROPERTY(QStringList arrows MEMBER arrows NOTIFY arrowsChanged)
  // The letter, made in `glyphArea` when the square first shows one.
  Q_PROPERTY(QQmlComponent* glyph MEMBER glyphPrefab REQUIRED)
  Q_PROPERTY(QQuickItem* glyphArea MEMBER glyphArea REQUIRED)
  // Each makes an `AnimationClip` when it first plays: most squares never play either.
  Q_PROPERTY(QQmlComponent* validAnimation MEMBER validPrefab REQUIRED)
  Q_PROPERTY(QQmlComponent* wrongAnimation MEMBER wrongPrefab REQUIRED)

 public:
  enum VisualState { NotSelected, WordSelected, SquareSelected, Wrong, Black };
  Q_ENUM(VisualState)

  const QString& Letter() const { return letter; }
  VisualState CurrentVisualState() const { return currentVisualState; }

  // The letter 0 shows nothing.
  void SetLetter(char16_t value);
  // Adds to the arrows shown: a square may start two words.
  void SetArrow(GridArrowType arrowType, bool doubleDef);
  void SetVisualState(VisualState state, bool animated);
  Task<> SetValidated(CancellationToken token) { return Clip(validPrefab, validAnimation).PlayAsync(std::move(token)); }
  void SetHinted() { Clip(validPrefab, validAnimation).Play(); }
  void Reset();

 signals:
  void letterChanged();
  void visualStateChanged();
  void arrowsChanged();

 private:
  AnimationClip& Clip(QQmlComponent* prefab, AnimationClip*& clip);

  QString letter;
  VisualState currentVisualState = NotSelected;
  QStringList arrows;
  QQmlComponent* glyphPrefab = nullptr;
  QQuickItem* glyphArea = nullptr;
  bool hasGlyph = false;
  QQmlComponent* validPrefab = nullptr;
  QQmlComponent* wrongPrefab = nullptr;
  AnimationClip* validAnimation = nullptr;
  AnimationClip* wrongAnimation = nullptr;
};

// The face of a clue square, with one clue or two.
class DefinitionExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QStringList texts MEMBER texts NOTIFY textsChanged)
  // The index in `texts` of the selected clue, or -1.
  Q_PROPERTY(int selected MEMBER selected NOTIFY selectedChanged)
  // A single clue fills the square with the first of these.
  Q_PROPERTY(QQuickItem* topContainer MEMBER topContainer REQUIRED)
  Q_PROPERTY(QQuickItem* bottomContainer MEMBER bottomContainer REQUIRED)
  // The second clue, made in `bottomContainer` when the square first holds two.
  Q_PROPERTY(QQmlComponent* secondClue MEMBER secondPrefab REQUIRED)

 public:
  enum class VisuaState { Selected, NotSelected };

  void SetDefinition(const std::vector<std::string>& definitions);
  void SetVisualState(VisuaState state, bool firstDef);
  QQuickItem* GetDefinitionRectTransform(bool firstDef) const;
  void Reset() { Select(-1); }

 signals:
  void textsChanged();
  void selectedChanged();

 private:
  void Select(int index);

  QStringList texts;
  int selected = -1;
  QQuickItem* topContainer = nullptr;
  QQuickItem* bottomContainer = nullptr;
  QQmlComponent* secondPrefab = nullptr;
  bool hasSecond = false;
};

}  // namespace quillory
