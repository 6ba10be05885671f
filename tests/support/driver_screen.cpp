/*
 * Finds items in the window's tree and sends input events to the window. Searches by type, name or
 * text all end in FindItem, which walks the current stage, so a window must be open. Touches aimed
 * at an item land on its centre. Taps, keys and wheel turns run no frame, while Drag and Pinch
 * step between their moves and Resize steps afterwards.
 */
#include <QDir>
#include <QTest>

#include "support/driver.h"

namespace quillory {
namespace {

constexpr int GestureFrames = 8;

// Goes depth first, from the last child to the first, and tests an item only after its children.
// If a parent and its children A and B all match, B is the answer. An item that is invisible or
// fully transparent hides its whole subtree.
QQuickItem* Search(QQuickItem& item, const std::function<bool(QQuickItem&)>& matches) {
  if (!item.isVisible() || item.opacity() == 0) return nullptr;
  const QList<QQuickItem*> children = item.childItems();
  for (auto child = children.rbegin(); child != children.rend(); ++child)
    if (QQuickItem* found = Search(**child, matches)) return found;
  return matches(item) ? &item : nullptr;
}

// As the player reads it: a space that keeps two words on one line is a space.
QString Read(QString text) { return text.replace(QChar::Nbsp, ' '); }

QString TextOf(const QQuickItem& item) {
  // The two classes are matched by name because Qt keeps them private; inherits accepts their
  // subclasses too.
  return Read(item.inherits("QQuickText") || item.inherits("QQuickTextInput") ? item.property("text").toString() : "");
}

}  // namespace

QPoint Driver::CentreOf(const QQuickItem* item) {
  if (!item) throw std::runtime_error("The item to touch is not on the screen");
  return item->mapToScene(item->boundingRect().center()).toPoint();
}

QQuickItem* Driver::Required(QQuickItem* item, const char* what) {
  if (!item) throw std::runtime_error(fmt::format("Not on the screen: {}", what));
  return item;
}

QQuickItem* Driver::FindItem(const std::function<bool(QQuickItem&)>& matches) const {
  return Search(*stage->Window().contentItem(), matches);
}

QQuickItem* Driver::Find(const QString& objectName) const {
  return FindItem([&](const QQuickItem& item) { return item.objectName() == objectName; });
}

QQuickItem* Driver::FindText(const QString& text) const {
  // Both sides go through Read, so a test can write a plain space where the screen has a no-break
  // one. Unlike in Shows, the whole text must match.
  return FindItem([&, wanted = Read(text)](const QQuickItem& item) { return TextOf(item) == wanted; });
}

bool Driver::Shows(const std::string& text) const {
  const QString wanted = Read(QString::fromStdString(text));
  return FindItem([&](const QQuickItem& item) { return TextOf(item).contains(wanted); }) != nullptr;
}

QQuickItem* Driver::CreateItem(const std::string& qml) {
  QQmlComponent component(&stage->Engine());
  component.setData(QByteArray::fromStdString("import QtQuick\nimport Quillory\n" + qml), QUrl("qrc:/Test.qml"));
  QQuickItem* root = &Scene::Current().Root();
  // The parent is set during creation, so that bindings to it already resolve when they are first
  // evaluated.
  QObject* object = component.createWithInitialProperties({{"parent", QVariant::fromValue(root)}});
  if (!object) throw std::runtime_error(component.errorString().toStdString());
  // The parent property only places the item in the scene; this makes the root its owner, so it is
  // deleted with the root.
  object->setParent(root);
  return qobject_cast<QQuickItem*>(object);
}

void Driver::Tap(const QQuickItem* item) { TapAt(CentreOf(item)); }

void Driver::TapAt(QPoint position) { QTest::mouseClick(&stage->Window(), Qt::LeftButton, {}, position); }

void Driver::PressAt(QPoint position) { QTest::mousePress(&stage->Window(), Qt::LeftButton, {}, position); }

void Driver::ReleaseAt(QPoint position) { QTest::mouseRelease(&stage->Window(), Qt::LeftButton, {}, position); }

void Driver::Wheel(const QQuickItem* item, int notches) {
  const QPoint at = CentreOf(item);
  // Qt counts wheel angles in eighths of a degree, so 120 is 15 degrees, one notch of a common
  // mouse wheel. Two notches give 240, and a negative number turns the other way.
  QWheelEvent event(at, stage->Window().mapToGlobal(at), {}, {0, notches * 120}, {}, {}, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(&stage->Window(), &event);
}

void Driver::PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(&stage->Window(), key, modifiers);
}

void Driver::HoldKey(Qt::Key key, int repeats) {
  // With 2 repeats, three presses are sent: the first as a fresh one, the other two marked as
  // auto-repeat. No release follows until LiftKey.
  for (int press = 0; press <= repeats; ++press) {
    QKeyEvent event(QEvent::KeyPress, key, {}, {}, press > 0);
    QCoreApplication::sendEvent(&stage->Window(), &event);
  }
}

void Driver::LiftKey(Qt::Key key) { QTest::keyRelease(&stage->Window(), key); }

void Driver::TypeText(const QString& text) {
  for (const QChar character : text)
    QTest::sendKeyEvent(QTest::Click, &stage->Window(), Qt::Key_unknown, QString(character), {});
}

void Driver::Drag(const QQuickItem* item, QPoint by) {
  const QPoint from = CentreOf(item);
  QTest::mousePress(&stage->Window(), Qt::LeftButton, {}, from);
  for (int frame = 1; frame <= GestureFrames; ++frame) {
    // Multiplying before dividing makes the last move land exactly on the target: 80 pixels go 10,
    // 20 and so on up to 80.
    QTest::mouseMove(&stage->Window(), from + by * frame / GestureFrames);
    Step();
  }
  QTest::mouseRelease(&stage->Window(), Qt::LeftButton, {}, from + by);
}

void Driver::Pinch(const QQuickItem* item, int fromDistance, int toDistance) {
  static QPointingDevice* const Screen = QTest::createTouchDevice();
  const QPoint centre = CentreOf(item);
  // Each sequence is sent when the temporary dies at the end of its statement, so both fingers
  // travel in one event.
  const auto touch = [&] { return QTest::touchEvent(&stage->Window(), Screen); };
  QPoint half(fromDistance / 2, 0);
  touch().press(0, centre - half).press(1, centre + half);
  for (int frame = 1; frame <= GestureFrames; ++frame) {
    // From 100 to 200 pixels, half starts at 50, is (100 + 12) / 2 = 56 after the first frame and
    // 100 after the last.
    half.setX((fromDistance + (toDistance - fromDistance) * frame / GestureFrames) / 2);
    touch().move(0, centre - half).move(1, centre + half);
    Step();
  }
  touch().release(0, centre - half).release(1, centre + half);
}

void Driver::Resize(QSize windowSize) {
  stage->Window().resize(windowSize);
  Step(2);
}

QImage Driver::Grab() { return stage->Window().grabWindow(); }

void Driver::Screenshot(const std::string& name) {
  const QString target = qEnvironmentVariable("QUILLORY_SCREENSHOTS");
  if (target.isEmpty()) return;
  QDir().mkpath(target);
  EXPECT_TRUE(Grab().save(target + '/' + QString::fromStdString(name) + ".png")) << name;
}

}  // namespace quillory
