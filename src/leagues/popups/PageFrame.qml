import QtQuick
import Quillory

// A popup that covers the screen, with a title between the buttons that leave it and that open its help page.
Item {
    id: root

    property alias title: heading.text
    readonly property Button closeButton: close
    readonly property Button faqButton: faq
    readonly property PlayableAssetData openAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [0, 1]; duration: Theme.quick }
        Tween { target: page; property: "y"; values: [Theme.spaceHuge, 0]; duration: Theme.normal }
    }
    readonly property PlayableAssetData closeAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [1, 0]; duration: Theme.quick }
    }
    default property alias content: body.data

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.paper

        InputBlocker {}
    }

    Item {
        id: page

        readonly property real inner: Theme.space + Theme.spaceTiny

        anchors.horizontalCenter: parent.horizontalCenter
        // Its content keeps to the column, and the page reaches past it by the content's margin.
        width: Theme.column(root.width, page.inner) + 2 * page.inner
        height: root.height

        IconButton {
            id: close

            objectName: "closeButton"
            x: Theme.space
            y: Theme.spaceTiny
            icon: "chevron-left"
        }

        FittedLabel {
            id: heading

            anchors { left: close.right; right: faq.left; verticalCenter: close.verticalCenter }
            size: Theme.textTitle
            strong: true
        }

        IconButton {
            id: faq

            objectName: "faqButton"
            anchors { top: close.top; right: parent.right; rightMargin: Theme.space }
            icon: "question-lg"
        }

        Item {
            id: body

            objectName: "pageColumn"

            anchors { fill: parent; margins: page.inner; topMargin: close.height + Theme.spaceSmall }
        }
    }
}
