import QtQuick
import Quillory

// The level and its difficulty, and the buttons that lead away from the grid.
Item {
    id: root

    readonly property LocalizationReference title: LocalizationReference { key: "Gameplay_Title" }
    readonly property TextWidget subTitle: TextWidget {}
    readonly property Button backButton: back
    readonly property Button leagueButton: league
    readonly property DailyRewardButton dailyRewardButton: gift
    readonly property Button shopButton: shop
    readonly property ZoomButton zoomButton: zoom
    readonly property Button settingsButton: settings

    // How far a round button's disc is drawn inside the area that takes its taps.
    readonly property real inset: (Theme.touchSize - 38) / 2

    height: Theme.headerHeight

    IconButton {
        id: back

        anchors.verticalCenter: parent.verticalCenter
        icon: "chevron-left"
    }

    Column {
        anchors { left: back.visible ? back.right : parent.left; right: buttons.left; leftMargin: root.inset }
        anchors.verticalCenter: parent.verticalCenter

        FittedLabel {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.title.text
            size: Theme.textLarge + 1
            strong: true
        }

        FittedLabel {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            text: root.subTitle.text
            size: Theme.textSmall
            color: Theme.inkSoft
        }
    }

    Row {
        id: buttons

        anchors { right: parent.right; verticalCenter: parent.verticalCenter }

        IconButton {
            id: league

            objectName: "leagueButton"
            icon: "trophy-fill"
            iconColor: Theme.goldInk
        }

        DailyRewardButton {
            id: gift

            objectName: "dailyRewardButton"
            width: Theme.touchSize
            height: Theme.touchSize

            IconDisc {
                down: gift.pressed
                icon: "gift-fill"
                iconColor: Theme.dangerInk

                RoundedRectangle {
                    objectName: "giftDot"
                    visible: gift.pellet
                    x: parent.width - width + 1
                    y: -1
                    width: 13
                    height: 13
                    radius: width / 2
                    color: Theme.dangerFill
                    borderWidth: 2
                    borderColor: Theme.paper
                }
            }
        }

        IconButton {
            id: shop

            objectName: "shopButton"
            icon: "bag-fill"
            iconColor: Theme.accentInk
        }

        ZoomButton {
            id: zoom

            objectName: "zoomButton"
            width: Theme.touchSize
            height: Theme.touchSize

            IconDisc {
                down: zoom.pressed
                icon: zoom.zoomIn ? "zoom-in" : "zoom-out"
            }
        }

        IconButton {
            id: settings

            objectName: "settingsButton"
            icon: "gear-fill"
        }
    }
}
