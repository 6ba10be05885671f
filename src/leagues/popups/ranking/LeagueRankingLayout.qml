import QtQuick
import Quillory

LeagueRankingPopup {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    backButton: frame.closeButton
    faqButton: frame.faqButton
    playButton: play
    fullScreenSpinner: loading
    list: members
    rowTemplate: LeagueRankRow {}
    remainingTimePanel: countdown
    remainingTimeText: countdown.time
    remainingTimeSpinner: counting

    PageFrame {
        id: frame

        title: Strings.get("League_Title")

        Picture { id: trophy; anchors.horizontalCenter: parent.horizontalCenter; name: "trophy"; size: 72 }

        TimeLeftPill {
            id: countdown

            anchors { top: trophy.bottom; topMargin: Theme.spaceSmall; horizontalCenter: parent.horizontalCenter }
        }

        Spinner { id: counting; objectName: "resultSpinner"; anchors.centerIn: countdown }

        ScrollList {
            id: members

            anchors { top: countdown.bottom; bottom: play.top; margins: Theme.space }
            width: parent.width
        }

        Spinner { id: loading; anchors.centerIn: members; size: 40 }

        PushButton {
            id: play

            objectName: "playButton"
            anchors.bottom: parent.bottom
            width: parent.width
            text: Strings.get("League_Play")
        }
    }
}
