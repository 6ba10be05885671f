import QtQuick
import Quillory

GameplayMenu {
    anchors.fill: parent
    viewIn: screen.viewIn
    viewOut: screen.viewOut
    title: header.title
    subTitle: header.subTitle
    backButton: header.backButton
    settingsButton: header.settingsButton
    shopButton: header.shopButton
    leagueButton: header.leagueButton
    dailyRewardButton: header.dailyRewardButton
    zoomButton: header.zoomButton
    definition: clueBar.definition
    leftArrowButton: clueBar.previousButton
    rightArrowButton: clueBar.nextButton
    firstDashWordTutorialTransform: clueBar.card
    gridExposer: board
    gridScrollView: gridArea
    pinchTutorialParent: gridArea
    keyboardParent: keys

    ScreenFrame {
        id: screen

        GameplayHeader {
            id: header

            width: parent.width
        }

        Rectangle {
            anchors { top: header.bottom; bottom: controls.top; left: parent.left; right: parent.right }
            color: Theme.gridBackground
        }

        GridScrollViewExposer {
            id: gridArea

            // The clue bar keeps its own margin above it, and the largest grids need every row of pixels.
            anchors { top: header.bottom; bottom: controls.top; left: parent.left; right: parent.right }
            anchors { leftMargin: 3; rightMargin: 3 }
            gridScrollView: zoomView
            gridExposer: board

            VantorPinchableScrollRect {
                id: zoomView

                anchors.fill: parent
                content: board

                GridBoard {
                    id: board

                    magnified: zoomView.zoomed
                }
            }
        }

        Rectangle {
            id: controls

            anchors.bottom: parent.bottom
            width: parent.width
            height: Theme.clueBarHeight + Theme.keyboardHeight
            color: Theme.keyboard

            ClueBar {
                id: clueBar

                anchors.horizontalCenter: parent.horizontalCenter
                width: keys.width
            }

            Item {
                id: keys

                anchors { top: clueBar.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                anchors { topMargin: Theme.spaceTiny; bottomMargin: Theme.spaceTiny }
                width: Math.min(parent.width, Theme.columnWidth + 2 * Theme.spaceHuge)
            }
        }
    }
}
