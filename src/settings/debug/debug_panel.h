#pragma once

#include <span>

#include "platform/scene/component.h"
#include "platform/widgets/button.h"
#include "settings/debug/debug_options.h"

namespace quillory {

// Lists the categories of `DebugOptions`, and the members of the chosen one with an editor for each.
class DebugPanelExposer : public quillory::Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(quillory::Button* closeButton MEMBER closeButton REQUIRED)
  Q_PROPERTY(QStringList categories READ Categories CONSTANT)
  // An index in `categories`, or -1 while they are listed.
  Q_PROPERTY(int category READ Category WRITE SetCategory NOTIFY categoryChanged)
  // Each has a `label`, a `kind` and its `choices`.
  Q_PROPERTY(QVariantList members READ Members NOTIFY categoryChanged)
  Q_PROPERTY(QStringList values MEMBER values NOTIFY valuesChanged)

 public:
  // Covers the game until the tester closes the panel.
  static Task<> Show(CancellationToken token);

  QStringList Categories() const;
  int Category() const { return category; }
  void SetCategory(int index);
  QVariantList Members() const;
  // False when the member refused the text.
  Q_INVOKABLE bool operate(int member, const QString& text);

 signals:
  void categoryChanged();
  void valuesChanged();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  std::span<const DebugMember> ShownMembers() const;
  Task<> KeepValuesFresh(CancellationToken token);
  void ReadValues();

  Button* closeButton = nullptr;
  int category = -1;
  QStringList values;
  Event<> onBack;
};

}  // namespace quillory
