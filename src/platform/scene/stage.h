#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "platform/scene/scene.h"

namespace quillory {

// The window and the scene in it. Layouts work in logical pixels, at least 375 wide and 667 high, which the stage
// scales to the window.
class Stage : public QObject {
  Q_OBJECT
  QML_NAMED_ELEMENT(Display)
  QML_SINGLETON
  // Window pixels per logical pixel, for pictures to be drawn sharp.
  Q_PROPERTY(qreal pixelRatio READ PixelRatio NOTIFY resized)
  // Whether the window is so short that layouts should give up their spare height.
  Q_PROPERTY(bool compact READ IsCompact NOTIFY resized)
  // The logical size that screens and popups are laid out in.
  Q_PROPERTY(QSizeF safeSize READ SafeSize NOTIFY resized)

 public:
  using SceneFactory = std::function<std::unique_ptr<Scene>(QQuickItem& parent)>;

  static constexpr QSize ReferenceSize{375, 812};
  static constexpr QSize MinimumSize{360, 640};

  static Stage& Instance();
  // Null while there is no window.
  static Stage* Find();
  static Stage* create(QQmlEngine*, QJSEngine*);

  // The stage starts reading `firstLayouts` at once, on the QML loader's thread, while it gets the fonts and the window
  // ready: name those that the first scene opens, in the order it opens them.
  Stage(SceneFactory makeScene, QSize windowSize, const std::vector<std::string>& firstLayouts = {});
  ~Stage() override;

  // Replaces the scene by a new one at the end of this frame.
  void ReloadScene();

  static bool HasLayout(const std::string& key);
  // Makes an instance of `<key>Layout.qml`, owned by its parent. Throws when the layout is missing or faulty.
  QQuickItem* Instantiate(const std::string& key, QQuickItem& parent);
  template <class T>
  T* Instantiate(const std::string& key, QQuickItem& parent);

  QQuickWindow& Window() { return *window; }
  QQmlEngine& Engine() { return *engine; }
  // Covers the whole window above the scene and outlives it: for what an outside SDK draws.
  QQuickItem& Overlay() { return *overlay; }
  // Takes a strip at the bottom out of the safe area that the scene is laid out in.
  void SetBottomInset(qreal inset);
  qreal PixelRatio() const { return surface->scale(); }
  bool IsCompact() const { return surface->height() < ReferenceSize.height() * 0.9; }
  QSizeF SafeSize() const { return safeArea->size(); }

  // Raised with the `Qt::Key` of every key that goes down, once however long it is held and not with Control, Alt or
  // Meta, and of every key that comes up; Escape is the back key.
  Event<int> onKeyDown;
  // A phone's back key, or Escape, which stands for it on a desktop.
  static bool IsBackKey(int key) { return key == Qt::Key_Escape || key == Qt::Key_Back; }
  Event<int> onKeyUp;
  // The window lost the keyboard, so the keys that are down will come up elsewhere.
  Event<> onKeysLost;

 signals:
  void resized();

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FitToWindow();
  void ReadAhead();
  void LoadScene();
  void UnloadScene();

  SceneFactory makeScene;
  std::unique_ptr<QQmlEngine> engine = std::make_unique<QQmlEngine>();
  std::unique_ptr<QQuickWindow> window = std::make_unique<QQuickWindow>();
  std::map<std::string, std::unique_ptr<QQmlComponent>> layouts;
  std::deque<std::string> readAhead;
  QQuickItem* surface = new QQuickItem(window->contentItem());
  QQuickItem* safeArea = new QQuickItem(surface);
  QQuickItem* overlay = new QQuickItem(surface);
  qreal bottomInset = 0;
  std::unique_ptr<Scene> scene;
  bool reloading = false;
};

template <class T>
T* Stage::Instantiate(const std::string& key, QQuickItem& parent) {
  QQuickItem* item = Instantiate(key, parent);
  if (T* typed = qobject_cast<T*>(item)) return typed;
  delete item;
  throw std::runtime_error("The layout " + key + " is not a " + T::staticMetaObject.className());
}

}  // namespace quillory
