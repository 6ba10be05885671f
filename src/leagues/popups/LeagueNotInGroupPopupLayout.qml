pragma ComponentBehavior: Bound
import QtQuick
import Quillory

LeagueNotInGroupPopup {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    continueButton: proceed
    remainingTimeText: countdown.time

    PopupFrame {
        id: frame

        title: Strings.get("LeaguePresentation_Title")
        closable: false

        Showcase { width: frame.contentWidth; picture: "trophy" }

        TimeLeftPill { id: countdown; anchors.horizontalCenter: parent.horizontalCenter }

        Repeater {
            model: [["star", "LeaguePresentation_Join"], ["medal-1", "LeaguePresentation_Climb"], ["hint", "LeaguePresentation_Win"]]

            Row {
                id: step

                required property var modelData

                spacing: Theme.space

                Picture { id: picture; anchors.verticalCenter: parent.verticalCenter; name: step.modelData[0]; size: 34 }

                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    width: frame.contentWidth - picture.width - step.spacing
                    horizontalAlignment: Text.AlignLeft
                    text: Strings.get(step.modelData[1])
                }
            }
        }

        PushButton {
            id: proceed

            objectName: "continueButton"
            width: frame.contentWidth
            text: Strings.get("Common_Continue")
        }
    }
}
