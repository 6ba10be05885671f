import QtQuick
import Quillory

RankingProgressBar {
    id: root

    implicitHeight: 104
    progressBar: bar
    currentRankingBadge: current
    nextRankingBadge: next
    rankingPointText: TextWidget { id: rankingPointText }
    incrementText: LocalizationReference { id: incrementText; key: "EndGame_Gain" }
    startBadgeCollectAnimation: AnimationClip {
        Tween { target: current; property: "scale"; values: [1, 1.25, 1]; duration: Theme.normal; easing.type: Easing.InOutQuad }
    }
    endBadgeCollectAnimation: AnimationClip {
        Tween { target: next; property: "scale"; values: [1, 1.3, 1]; duration: Theme.slow; easing.type: Easing.InOutQuad }
        Tween { target: next; property: "rotation"; values: [0, -8, 8, 0]; duration: Theme.slow; easing.type: Easing.Linear }
    }

    Card { anchors.fill: parent }

    RankBadge {
        id: current

        anchors { left: parent.left; leftMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        width: 82
        size: 68
    }

    RankBadge {
        id: next

        anchors { right: parent.right; rightMargin: Theme.spaceSmall; verticalCenter: parent.verticalCenter }
        width: current.width
        size: current.size
    }

    ProgressTrack {
        id: bar

        anchors { left: current.right; right: next.left; margins: Theme.spaceTiny; verticalCenter: parent.verticalCenter }
        height: 14
        fill: Theme.gold
    }

    Row {
        anchors { horizontalCenter: bar.horizontalCenter; bottom: bar.top; bottomMargin: Theme.spaceSmall }
        spacing: Theme.spaceTiny

        Label { text: incrementText.text; size: Theme.textLarge; strong: true; color: Theme.goldInk }
        Picture { name: "star"; size: Theme.iconSize }
    }

    Label {
        anchors { horizontalCenter: bar.horizontalCenter; top: bar.bottom; topMargin: Theme.spaceSmall }
        text: rankingPointText.text
        size: Theme.textSmall
        color: Theme.inkSoft
    }
}
