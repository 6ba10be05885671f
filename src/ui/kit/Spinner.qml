import QtQuick
import Quillory

// Shows that something is on its way. It turns only while it is visible.
Icon {
    id: root

    path: "pictures/spinner.svg"
    size: 28
    color: Theme.accent

    NumberAnimation on rotation {
        running: root.visible
        from: 0
        to: 360
        duration: 2 * Theme.slow
        loops: Animation.Infinite
    }
}
