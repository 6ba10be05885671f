import QtQuick
import Quillory

DailyRewardPopup {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    closeButton: frame.closeButton
    faqButton: help
    dailyRewardDayExposers: [first, second, third, fourth, last]
    // Past the end of the streak, the last gift is wrapped and opened again.
    claimAnimations: [first.claimAnimation, second.claimAnimation, third.claimAnimation, fourth.claimAnimation,
        last.claimAnimation, last.claimAnimation]
    consecutiveDaysText: LocalizationReference { id: streakText; key: "DailyReward_Streak" }
    consecutiveDaysAnimation: AnimationClip {
        Tween { target: streak; property: "scale"; values: [1, 1.2, 1]; duration: Theme.slow }
    }

    IconButton {
        id: help

        objectName: "faqButton"
        parent: frame.card
        anchors { top: parent.top; left: parent.left; margins: Theme.spaceSmall + 2 }
        icon: "question-lg"
        fill: Theme.sunken
        elevation: 0
    }

    PopupFrame {
        id: frame

        title: Strings.get("DailyReward_Title")
        spacing: Theme.spaceLarge

        Label { width: frame.contentWidth; balanced: true; text: Strings.get("DailyReward_Description"); color: Theme.inkSoft }

        Flow {
            id: days

            readonly property int tileWidth: (width - 2 * spacing) / 3

            width: frame.contentWidth
            spacing: Theme.spaceSmall

            GiftDayTile { id: first; width: days.tileWidth }
            GiftDayTile { id: second; width: days.tileWidth }
            GiftDayTile { id: third; width: days.tileWidth }
            GiftDayTile { id: fourth; width: days.tileWidth }
            GiftDayTile { id: last; width: 2 * days.tileWidth + days.spacing }
        }

        Row {
            id: streak

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.spaceTiny

            Picture { id: flame; name: "gift/flame"; size: 28 }
            Label { height: flame.height; text: streakText.text; size: Theme.textLarge; strong: true }
        }
    }
}
