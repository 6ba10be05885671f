import QtQuick
import Quillory

// The card of a message, with its children as a row of buttons. It sits beside what it points at, in the middle of a
// plain grey zone, or, without a zone, above the clue bar and clear of what the screen lights up.
Item {
    id: root

    property list<rect> keepClear

    readonly property TextWidget description: TextWidget {}
    readonly property ControlableHighlightGreyZone background: zone
    readonly property real contentWidth: card.width - 2 * Theme.spaceLarge
    readonly property PlayableAssetData openAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [0, 1]; duration: Theme.quick }
        Tween { target: card; property: "scale"; values: [0.9, 1]; duration: Theme.normal; easing.type: Easing.OutBack }
    }
    readonly property PlayableAssetData closeAnimation: PlayableAssetData {
        Tween { target: root; property: "opacity"; values: [1, 0]; duration: Theme.quick }
    }
    default property alias buttons: row.data

    // In a short window, a message over the grid takes as little of it as it can.
    readonly property bool tight: Display.compact && !zone.visible
    readonly property real clearTop: clearEdge(true)
    readonly property real clearBottom: clearEdge(false)
    readonly property real keyboardTop: height - Theme.keyboardHeight
    readonly property real clueBarTop: keyboardTop - Theme.clueBarHeight
    readonly property bool pointing: zone.visible && zone.holes.length > 0
    readonly property rect hole: pointing ? zone.holes[0] : Qt.rect(0, 0, width, 0)
    readonly property bool belowHole: hole.y + hole.height / 2 < height / 2
    readonly property real holeCentre: hole.x + hole.width / 2

    function clamp(value: real, least: real, most: real): real {
        return Math.max(least, Math.min(most, value))
    }

    function clearEdge(top: bool): real {
        let edge = top ? Infinity : -Infinity
        for (let index = 0; index < keepClear.length; ++index) {
            const area = keepClear[index]
            edge = top ? Math.min(edge, area.y) : Math.max(edge, area.y + area.height)
        }
        return edge
    }

    // Just above the clue bar, else just below or above what must stay clear, else over the clue bar.
    function unzonedY(cardHeight: real): real {
        const aboveBar = clueBarTop - Theme.space - cardHeight
        const belowClear = clearBottom + Theme.space
        const aboveClear = clearTop - Theme.space - cardHeight
        if (aboveBar >= clearBottom || aboveBar + cardHeight <= clearTop)
            return aboveBar
        if (belowClear + cardHeight <= clueBarTop - Theme.spaceTiny)
            return belowClear
        if (aboveClear >= Theme.headerHeight)
            return aboveClear
        return height - Theme.keyboardHeight - cardHeight
    }

    // A sentence's short first word stays with the word after it, so that no line ends on it.
    function kept(text: string): string {
        return text.replace(/([.?!…]) (\S{1,4}) /g, "$1 $2\u00a0")
    }

    // A text may stress words with a colour tag, which is dropped: in the colour of a link they would look like one,
    // and nothing else in the text is markup.
    function styled(text: string): string {
        return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/\n/g, "<br>")
            .replace(/&lt;color=#\w+>(.*?)&lt;\/color>/g, "$1")
    }

    anchors.fill: parent

    ControlableGreyZoneLayout { id: zone }

    Card {
        id: card

        objectName: "messageCard"
        // The card stands as far from the window's sides as a popup's, and its pointer moves along it.
        x: (root.width - width) / 2
        y: {
            if (!zone.visible)
                return root.unzonedY(height)
            if (!root.pointing)
                return (root.height - height) / 2
            // Above a key, the card and its button stay clear of every key, and of the clue bar, of whose word it
            // may speak.
            const above = Math.min(root.hole.top, root.clueBarTop) - height - Theme.spaceLarge
            return root.belowHole ? root.hole.bottom + Theme.spaceLarge : above
        }
        width: Theme.cardWidth
        height: column.height + 2 * (root.tight ? Theme.space : Theme.spaceLarge)
        radius: Theme.radius + 2
        elevation: 4
        borderColor: Theme.popupEdge
        borderWidth: 1

        InputBlocker {}

        // The pointer carries the card's edge around its tip, and hides the edge where it meets the card.
        RoundedRectangle {
            id: pointer

            visible: root.pointing
            x: root.clamp(root.holeCentre - card.x, Theme.spaceLarge + 4, card.width - Theme.spaceLarge - 4) - width / 2
            y: (root.belowHole ? 0 : card.height) - height / 2
            width: 16
            height: 16
            radius: 3
            rotation: 45
            color: card.color
            borderColor: card.borderColor
            borderWidth: card.borderWidth
            antialiasing: true
        }

        Rectangle {
            visible: root.pointing
            x: pointer.x + pointer.width / 2 - width / 2
            y: root.belowHole ? card.borderWidth : card.height - card.borderWidth - height
            width: 26
            height: pointer.height / 2 + 4
            color: card.color
        }

        Column {
            id: column

            anchors.centerIn: parent
            spacing: Theme.space + Theme.spaceTiny

            Label {
                readonly property bool stressed: root.description.text.includes("<color=")

                objectName: "messageText"
                width: root.contentWidth
                text: stressed ? root.styled(root.kept(root.description.text)) : root.kept(root.description.text)
                textFormat: stressed ? Text.StyledText : Text.PlainText
                size: root.tight ? Theme.textSmall + 1 : Theme.textBody
                lineHeight: 1.12
                balanced: true
            }

            Row {
                id: row

                spacing: Theme.space
            }
        }
    }
}
