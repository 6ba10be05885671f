import QtQuick
import Quillory

GameplayMenu {
    id: menu

    anchors.fill: parent
    // The grid stays where it is while what is around it comes and goes, so that the offers after a grid stand over
    // the finished grid.
    viewIn: PlayableAssetData {
        Tween { target: header; property: "opacity"; values: [0, 1]; duration: Theme.normal }
        Tween { target: controls; property: "opacity"; values: [0, 1]; duration: Theme.normal }
    }
    viewOut: PlayableAssetData {
        Tween { target: header; property: "opacity"; values: [1, 0]; duration: Theme.quick }
        Tween { target: controls; property: "opacity"; values: [1, 0]; duration: Theme.quick }
    }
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
                opacity: menu.finished ? Theme.restingOpacity : 1
            }

            // A key's cap is drawn a little inside the key.
            Item {
                id: keys

                anchors { top: clueBar.bottom; bottom: parent.bottom; topMargin: Theme.spaceTiny; bottomMargin: Theme.spaceTiny }
                x: column.x - 2
                width: column.width + 4
                opacity: menu.finished ? Theme.restingOpacity : 1
            }
        }
    }
}
