pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// A recycling list. A copy stands in for the sticky row: over its place while that is in sight, else at the near edge.
RecyclingList {
    id: root

    readonly property ListView scroller: rows

    onItemsReset: rows.positionViewAtBeginning()

    ListView {
        id: rows

        anchors.fill: parent
        model: root.count
        reuseItems: true
        cacheBuffer: 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A new model makes its first row the current one, which would never be recycled.
        onModelChanged: currentIndex = -1

        delegate: ListSlot {
            required property int index
            property bool pooled: false

            list: root
            itemIndex: pooled ? -1 : index
            width: root.width
            height: view ? view.height : 0
            visible: !pooled && index !== root.stickyIndex
            ListView.onPooled: pooled = true
            ListView.onReused: pooled = false
        }

        ListSlot {
            objectName: "stickyRow"
            list: root
            itemIndex: root.stickyIndex
            y: Math.max(0, Math.min(rows.height - height, rows.originY + root.stickyIndex * height - rows.contentY))
            width: root.width
            height: view ? view.height : 0
            visible: root.stickyIndex >= 0

            Rectangle { anchors.fill: parent; color: Theme.paper }
        }
    }

    RoundedRectangle {
        x: root.width + Theme.spaceTiny
        y: rows.visibleArea.yPosition * root.height
        width: 3
        height: rows.visibleArea.heightRatio * root.height
        radius: width / 2
        visible: rows.visibleArea.heightRatio < 1
        color: Theme.line
    }
}
