import QtQuick
import Quillory

PointRankPopup {
    id: root

    anchors.fill: parent
    collectButton: collect
    rankingBadge: badge
    description: LocalizationReference { id: description; key: "RankUp_Description" }
    hintRewardText: LocalizationReference { id: hintRewardText; key: "Common_Hints" }
    currentHintText: LocalizationReference { id: currentHintText; key: "Common_Number" }
    lerpConfig: ElementLerpConfig { id: lerpConfig; text: currentHintText }
    flightConfig: PopulateAndTranslateConfig {
        id: flightConfig

        container: root
        startPoint: rewardPicture
        endPoint: wallet
        delta: 0.15
        middleOrthoDiff: 50
        randomRange: 30
        scaleCurve: [1, 1.2, 0.7]
        prefab: Picture { name: "hint"; size: 34; z: 1 }
    }
    openAnimation: PlayableAssetData {
        Tween { target: frame; property: "opacity"; values: [0, 1]; duration: Theme.quick }
        Tween { target: frame.card; property: "scale"; values: [0.86, 1]; duration: Theme.normal; easing.type: Easing.OutBack }
        Tween { target: badge; property: "scale"; values: [0, 1]; start: Theme.instant; duration: Theme.slow; easing.type: Easing.OutBack }
        Cue { start: Theme.quick; onReached: burst.play() }
    }
    closeAnimation: frame.closeAnimation
    collectAnimation: PlayableAssetData {
        PopulateAndTranslateAsset { config: flightConfig; duration: 2 * Theme.slow }
        ElemLerpAsset { config: lerpConfig; start: Theme.slow; duration: Theme.slow }
        Tween { target: wallet; property: "scale"; values: [1, 1.2, 1]; start: 2 * Theme.slow - Theme.quick; duration: Theme.slow }
    }

    PopupFrame {
        id: frame

        closable: false

        Item {
            width: frame.contentWidth
            height: 210

            Burst {
                id: burst

                anchors.centerIn: badge
                size: 250
            }

            RankBadge {
                id: badge

                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                size: 184
                showName: false
            }

            RoundedRectangle {
                id: wallet

                anchors.right: parent.right
                width: balance.width + 2 * Theme.space
                height: 34
                radius: height / 2
                color: Theme.sunken

                Row {
                    id: balance

                    anchors.centerIn: parent
                    spacing: Theme.spaceTiny

                    Picture { name: "hint"; size: Theme.iconSize }
                    Label { text: currentHintText.text; strong: true }
                }
            }
        }

        Column {
            spacing: Theme.spaceTiny

            FittedLabel {
                width: frame.contentWidth
                text: Strings.get("RankUp_Title")
                size: Theme.textHuge
                strong: true
            }

            Label {
                width: frame.contentWidth
                text: description.text
                color: Theme.inkSoft
            }
        }

        RoundedRectangle {
            width: frame.contentWidth
            height: 64
            radius: Theme.radius
            color: Theme.goldSoft

            Row {
                anchors.centerIn: parent
                spacing: Theme.spaceSmall

                Picture { id: rewardPicture; name: "hint"; size: 36 }
                Label { height: 36; text: hintRewardText.text; size: Theme.textTitle; strong: true; color: Theme.goldInk }
            }
        }

        PushButton {
            id: collect

            objectName: "collectButton"
            width: frame.contentWidth
            kind: PushButton.Success
            text: Strings.get("Common_Collect")
        }
    }
}
