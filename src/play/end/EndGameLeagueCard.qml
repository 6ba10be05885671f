import QtQuick
import Quillory

EndGameLeagueBlock {
    id: root

    readonly property bool locked: look === EndGameLeagueBlock.MinLevel
    // 0 for places lost, 1 for the same place, 2 for places gained.
    readonly property int trend: Math.sign(placesGained) + 1

    implicitHeight: 60
    minLevelText: LocalizationReference { id: minLevelText; key: "EndGame_LeagueMinLevel" }
    rankInfo: LocalizationReference { id: rankInfo; key: "EndGame_LeagueRank" }
    scoreInfo: LocalizationReference { id: scoreInfo; key: "Common_Number" }

    Card { anchors.fill: parent }

    RoundedRectangle {
        id: emblem

        anchors { left: parent.left; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }
        width: 38
        height: width
        radius: width / 2
        color: root.locked ? Theme.sunken : Theme.accentSoft

        Icon {
            anchors.centerIn: parent
            name: root.locked ? "lock-fill" : "trophy-fill"
            color: root.locked ? Theme.inkSoft : Theme.accentInk
        }
    }

    Column {
        anchors { left: emblem.right; leftMargin: Theme.space; verticalCenter: parent.verticalCenter }

        Label { text: Strings.get("EndGame_League"); strong: true }
        Label { visible: root.locked; text: minLevelText.text; size: Theme.textSmall; color: Theme.inkSoft }
    }

    Spinner {
        objectName: "leagueSpinner"
        anchors { right: parent.right; rightMargin: Theme.spaceLarge; verticalCenter: parent.verticalCenter }
        visible: root.look === EndGameLeagueBlock.Spinner
    }

    Row {
        anchors { right: parent.right; rightMargin: Theme.space; verticalCenter: parent.verticalCenter }
        visible: root.look === EndGameLeagueBlock.Standing
        spacing: Theme.spaceTiny

        Icon {
            objectName: ["rankDecrease", "rankEven", "rankIncrease"][root.trend]
            anchors.verticalCenter: parent.verticalCenter
            name: ["caret-down-fill", "dash-lg", "caret-up-fill"][root.trend]
            color: [Theme.dangerInk, Theme.inkSoft, Theme.successInk][root.trend]
        }

        Label { rightPadding: Theme.space; text: rankInfo.text; size: Theme.textLarge; strong: true }
        Label { text: scoreInfo.text; size: Theme.textLarge; strong: true; color: Theme.goldInk }
        Picture { name: "star"; size: Theme.iconSize }
    }
}
