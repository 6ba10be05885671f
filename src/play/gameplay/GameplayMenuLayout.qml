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

        // What the parts line up with: each reaches past it by as much as it draws inside its own edge.
        Item {
            id: column

            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            width: Theme.playColumn(screen.width, screen.height)
        }

        GameplayHeader {
            id: header

            x: column.x - header.inset
            width: column.width + 2 * header.inset
        }

        Rectangle {
            anchors { top: header.bottom; bottom: controls.top; left: parent.left; right: parent.right }
            color: Theme.gridBackground
        }

        GridScrollViewExposer {
            id: gridArea

            // The clue bar keeps its own margin above it, and the largest grids need every row of pixels.
            anchors { top: header.bottom; bottom: controls.top; left: column.left; right: column.right }
            anchors { leftMargin: -board.inset; rightMargin: -board.inset }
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

                x: column.x
                width: column.width
            }

            // A key's cap is drawn a little inside the key.
            Item {
                id: keys

                anchors { top: clueBar.bottom; bottom: parent.bottom; topMargin: Theme.spaceTiny; bottomMargin: Theme.spaceTiny }
                x: column.x - 2
                width: column.width + 4
            }
        }
    }
}
