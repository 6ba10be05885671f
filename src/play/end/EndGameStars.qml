pragma ComponentBehavior: Bound
import QtQuick
import Quillory

// The headline and the stars of the grid, which pop in one after the other as `progress` runs from 0 to 1.
Item {
    id: root

    property int count
    property string caption
    property bool doubled
    property string doubledFor
    property real progress: 1
    readonly property Burst burst: burst
    readonly property real starSize: Math.min(0.3 * height, width / (0.9 * count + 0.3), 104)

    // From nothing, past full size and back.
    function pop(index: int): real {
        const t = Math.max(0, Math.min(1, 2 * progress - (index + 1) / count)) - 1
        return 1 + 3.4 * t * t * t + 2.4 * t * t
    }

    Burst {
        id: burst

        x: (root.width - width) / 2
        y: column.y + arc.y + (arc.height - height) / 2
        size: Math.min(1.3 * root.height, 360)
    }

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        spacing: 0.035 * root.height

        FittedLabel {
            width: root.width
            text: Strings.get("EndGame_Title")
            size: Theme.textHuge
            strong: true
        }

        Item {
            id: arc

            width: root.width
            height: 1.2 * root.starSize

            Repeater {
                model: root.count

                Picture {
                    required property int index
                    readonly property real offset: index - (root.count - 1) / 2

                    x: (arc.width - size) / 2 + 0.92 * root.starSize * offset
                    y: (arc.height - size) / 2 + 0.07 * root.starSize * (offset * offset - 1)
                    name: "star"
                    size: root.starSize * (1.05 - 0.1 * Math.abs(offset))
                    rotation: 10 * offset
                    scale: root.pop(index)
                }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceSmall

            Label { height: chip.height; text: root.caption; size: Theme.textLarge; strong: true }

            RoundedRectangle {
                id: chip

                objectName: "doubleStar"
                visible: root.doubled
                width: doubling.width + 2 * Theme.space
                height: 30
                radius: height / 2
                color: Theme.gold

                Row {
                    id: doubling

                    anchors.centerIn: parent
                    spacing: Theme.spaceSmall

                    Label { height: chip.height; text: Strings.get("EndGame_Doubled"); strong: true; color: Theme.inkOnGold }
                    Label { height: chip.height; text: root.doubledFor; size: Theme.textSmall; color: Theme.inkOnGold }
                }
            }
        }
    }
}
