import QtQuick
import Quillory

EndGameMenu {
    id: root

    anchors.fill: parent
    doubleStarText: TextWidget { id: doubleStarText }
    starsText: LocalizationReference { id: starsText; key: "EndGame_Stars" }
    errorCount: LocalizationReference { id: errorCount; key: "Common_Number" }
    chrono: LocalizationReference { id: chrono; key: "EndGame_Chrono" }
    levelDifficulty: TextWidget { id: levelDifficulty }
    nextLevel: LocalizationReference { id: nextLevel; key: "EndGame_NextLevel" }
    rankingProgressBar: rank
    leagueBlock: league
    adsButton: video
    nextLevelButton: next
    nextLevelProgressBar: countdown
    viewIn: PlayableAssetData {
        Tween { target: frame; property: "opacity"; values: [0, 1]; duration: Theme.normal }
        Tween { target: cards; property: "drop"; values: [Theme.spaceHuge, 0]; duration: Theme.slow }
        Tween { target: stars; property: "progress"; values: [0, 1]; duration: Theme.slow + Theme.normal; easing.type: Easing.Linear }
        Cue { onReached: stars.burst.play() }
    }
    viewOut: frame.viewOut

    ScreenFrame {
        id: frame

        // A short window gives up air before anything shrinks.
        readonly property real margin: height > 720 ? Theme.spaceHuge : Theme.space

        EndGameStars {
            id: stars

            anchors.horizontalCenter: parent.horizontalCenter
            width: cards.width
            height: frame.height - cards.height - frame.margin
            count: root.starsCount
            caption: starsText.text
            doubled: root.doubleStarActive
            doubledFor: doubleStarText.text
        }

        Column {
            id: cards

            property real drop: 0

            x: stars.x
            y: stars.height + drop
            width: Math.min(Theme.columnWidth, frame.width - 2 * Theme.spaceLarge)
            spacing: Theme.space

            EndGameResultCard {
                width: cards.width
                difficulty: levelDifficulty.text
                time: chrono.text
                errors: errorCount.text
            }

            EndGameRankCard { id: rank; width: cards.width }
            EndGameLeagueCard { id: league; width: cards.width }
            EndGameVideoButton { id: video; objectName: "adsButton"; width: cards.width }

            Column {
                spacing: Theme.spaceSmall

                PushButton {
                    id: next

                    objectName: "nextLevelButton"
                    width: cards.width
                    keys: [Qt.Key_Return, Qt.Key_Enter]
                    text: nextLevel.text
                    icon: "play-fill"
                }

                ProgressTrack {
                    id: countdown

                    x: Theme.radius
                    width: cards.width - 2 * x
                    height: 6
                    trackColor: Theme.line
                }
            }
        }
    }
}
