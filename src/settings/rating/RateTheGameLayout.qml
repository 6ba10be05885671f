import QtQuick
import Quillory

PopupRating {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    closeButton: frame.closeButton
    backgroundButton: frame.backgroundButton
    rateButton: rate
    stars: [one, two, three, four, five]

    PopupFrame {
        id: frame

        Picture {
            width: frame.contentWidth
            height: 84
            name: "logo"
        }

        Label {
            width: frame.contentWidth
            balanced: true
            text: Strings.get("Rating_Title")
            size: Theme.textTitle
            strong: true
        }

        Label {
            width: frame.contentWidth
            balanced: true
            text: Strings.get("Rating_Text")
            color: Theme.inkSoft
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: Theme.spaceTiny

            RatingStar { id: one; objectName: "star1" }
            RatingStar { id: two; objectName: "star2" }
            RatingStar { id: three; objectName: "star3" }
            RatingStar { id: four; objectName: "star4" }
            RatingStar { id: five; objectName: "star5" }
        }

        PushButton {
            id: rate

            objectName: "rateButton"
            width: frame.contentWidth
            text: Strings.get("Rating_Rate")
        }
    }
}
