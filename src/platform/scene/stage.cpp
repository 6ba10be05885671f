/*
 * Owns the engine, the window and the running scene, and fits a logical coordinate space to the
 * window. Construction starts reading layouts, prepares fonts and sizes, and only then makes the
 * scene, which lives in the safe area. Every resize passes through `FitToWindow`, which updates
 * the items before it raises `resized`. Layouts are kept by key, whether read ahead or on demand,
 * and keys reach listeners through the window's event filter.
 */
#include "platform/scene/stage.h"

#include <algorithm>

#include <QFile>
#include <QKeyEvent>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/tasks/frame_loop.h"
#include "platform/text/fonts.h"
#include "platform/widgets/arrivals.h"
#include "platform/widgets/drawing_provider.h"

namespace quillory {
namespace {

constexpr qreal LeastLogicalHeight = 667;

Stage* current = nullptr;

// A window shorter than the reference gives up spare height before it shrinks what is drawn.
qreal ScaleFor(QSizeF size) {
  // At 375 by 700 the scale stays 1 and the layout is 700 high; at 360 by 640 it falls to about
  // 0.96, which leaves 667 logical pixels of height.
  const qreal byHeight =
      std::max(size.height() / Stage::ReferenceSize.height(), std::min(1.0, size.height() / LeastLogicalHeight));
  // The lower bound also keeps `FitToWindow` from dividing by zero.
  return std::max(0.1, std::min(size.width() / Stage::ReferenceSize.width(), byHeight));
}

QString LayoutPath(const std::string& key) { return QString::fromStdString(":/Quillory/" + key + "Layout.qml"); }

QUrl LayoutUrl(const std::string& key) { return QUrl("qrc" + LayoutPath(key)); }

}  // namespace

Stage& Stage::Instance() {
  if (!current) throw std::logic_error("There is no window");
  return *current;
}

Stage* Stage::Find() { return current; }

Stage* Stage::create(QQmlEngine*, QJSEngine*) {
  // The stage owns the engine, so the engine must not delete the stage as it would a singleton of
  // its own.
  QQmlEngine::setObjectOwnership(current, QQmlEngine::CppOwnership);
  return current;
}

Stage::Stage(SceneFactory makeScene, QSize windowSize, const std::vector<std::string>& firstLayouts)
    : makeScene(std::move(makeScene)) {
  current = this;
  engine->addImportPath("qrc:/");
  readAhead.assign(firstLayouts.begin(), firstLayouts.end());
  ReadAhead();
  LoadFonts();
  engine->addImageProvider("icon", new DrawingProvider(DrawingProvider::Kind::Icon));
  engine->addImageProvider("picture", new DrawingProvider(DrawingProvider::Kind::Picture));
  surface->setTransformOrigin(QQuickItem::TopLeft);
  window->setTitle("Quillory");
  window->setMinimumSize(MinimumSize);
  window->resize(windowSize);
  window->installEventFilter(this);
  // The safe area needs its size before the scene is made, as the scene's root copies it.
  FitToWindow();
  LoadScene();
}

Stage::~Stage() {
  // Order matters from here on: items go before the components and the engine they came from, and
  // `current` stays set so that code run by the unloading can still find the stage.
  UnloadScene();
  DestroyImmediately(overlay);
  window->removeEventFilter(this);
  window->releaseResources();
  layouts.clear();
  window.reset();
  engine.reset();
  current = nullptr;
}

void Stage::ReloadScene() {
  // Further calls before the deferred work runs add nothing. The flag falls before `LoadScene`, so
  // the new scene may ask for a reload itself.
  if (std::exchange(reloading, true)) return;
  FrameLoop::Instance().Defer([this] {
    UnloadScene();
    engine->collectGarbage();
    reloading = false;
    LoadScene();
  });
}

void Stage::LoadScene() {
  scene = makeScene(*safeArea);
  scene->Tasks().Spawn([this]() -> Task<> {
    co_await NextFrame(scene->Tasks().Token());
    scene->Start();
  });
}

void Stage::UnloadScene() {
  // Unloads explicitly first, while the derived scene's members still exist; the destructor of the
  // base would come too late for them.
  if (scene) scene->Unload();
  scene.reset();
}

bool Stage::HasLayout(const std::string& key) { return QFile::exists(LayoutPath(key)); }

QQuickItem* Stage::Instantiate(const std::string& key, QQuickItem& parent) {
  // The reference stays valid while `ReadAhead` adds entries, since a map does not move its
  // elements.
  auto& layout = layouts[key];
  if (!layout || layout->isLoading()) {
    // A component that must be ready at once waits for a reading ahead of the same layout.
    layout = std::make_unique<QQmlComponent>(engine.get(), LayoutUrl(key));
    // Replacing a component that was loading also drops the connection that would have resumed the
    // queue, so it is resumed here.
    ReadAhead();
  }
  if (QQuickItem* item = InstantiateTemplate(*layout, parent)) return item;
  throw std::runtime_error(fmt::format("The layout {} failed: {}", key, layout->errorString().toStdString()));
}

// One layout at a time, so that the loader's thread finishes each before the next, in the order they are needed.
void Stage::ReadAhead() {
  while (!readAhead.empty()) {
    auto& layout = layouts[readAhead.front()];
    if (!layout)
      layout = std::make_unique<QQmlComponent>(engine.get(), LayoutUrl(readAhead.front()), QQmlComponent::Asynchronous);
    // Removed before the wait, so the next call begins with the following layout. Those already
    // loaded are passed over in the same loop.
    readAhead.pop_front();
    if (layout->isLoading())
      return (void)connect(layout.get(), &QQmlComponent::statusChanged, this, &Stage::ReadAhead,
                           Qt::SingleShotConnection);
  }
}

void Stage::SetBottomInset(qreal inset) {
  bottomInset = inset;
  FitToWindow();
}

bool Stage::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) FitToWindow();
  constexpr auto Chords = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
  if (event->type() == QEvent::KeyPress)
    if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat() && !(key->modifiers() & Chords))
      Log::Guard([&] {
        const PlayerInput handling;
        const Seconds before = Arrivals::LastAct();
        onKeyDown.Invoke(key->key());
        // If no listener has moved the time of the last act, the back key went unheard and is
        // kept.
        if (IsBackKey(key->key()) && Arrivals::LastAct() == before) Arrivals::KeepUnheardBack();
      });
  // Modifiers are not checked here: a key that went down alone must still come up if Control is
  // pressed meanwhile. Listeners can therefore hear a release without its press.
  if (event->type() == QEvent::KeyRelease)
    if (const auto* key = static_cast<QKeyEvent*>(event); !key->isAutoRepeat())
      Log::Guard([&] { onKeyUp.Invoke(key->key()); });
  if (event->type() == QEvent::FocusOut) Log::Guard([&] { onKeysLost.Invoke(); });
  return false;
}

void Stage::FitToWindow() {
  const qreal scale = ScaleFor(window->size());
  const QSizeF size = QSizeF(window->size()) / scale;
  surface->setScale(scale);
  surface->setSize(size);
  overlay->setSize(size);
  // The inset is in logical pixels and narrows only the safe area; the overlay keeps the full
  // size.
  safeArea->setSize(size.shrunkBy({0, 0, 0, bottomInset}));
  emit resized();
}

}  // namespace quillory
