import QtQuick
import Quillory

// The paper beneath every screen.
Rectangle {
    anchors.fill: parent
    z: -1
    color: Theme.paper
}
