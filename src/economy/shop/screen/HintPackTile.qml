import QtQuick
import Quillory

// A number of hints, for a price or for an advertisement.
ShopItemExposer {
    id: root

    property alias picture: drawing.name
    readonly property alias tag: tag

    scale: pressed ? 0.96 : 1
    icon: drawing
    nameText: TextWidget { id: name }
    priceText: TextWidget { id: price }
    collectAnimation: AnimationClip {
        Tween { target: drawing; property: "scale"; values: [1, 1.3, 0.92, 1]; duration: Theme.slow; easing.type: Easing.Linear }
    }

    Behavior on scale { NumberAnimation { duration: Theme.instant } }

    Card { anchors.fill: parent }

    Picture {
        id: drawing

        anchors { top: parent.top; bottom: heading.top; left: parent.left; right: parent.right; margins: Theme.spaceSmall; bottomMargin: 0 }
    }

    FittedLabel {
        id: heading

        anchors { left: tag.left; right: tag.right; bottom: tag.top; bottomMargin: Theme.spaceTiny }
        text: name.text
        strong: true
    }

    PriceTag {
        id: tag

        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spaceSmall }
        text: price.text
    }
}
