import QtQuick
import Quillory

// The player's hints. Those that are gained fly to its bulb across `stage`.
BalanceExposer {
    id: root

    required property Item stage

    objectName: "balance"
    implicitWidth: row.width + 2 * Theme.space
    implicitHeight: 36
    lerpConfig: ElementLerpConfig {
        id: counter

        text: TextWidget { id: amount }
    }
    populateConfig: PopulateAndTranslateConfig {
        id: flight

        container: root.stage
        endPoint: bulb
        delta: 0.1
        middleOrthoDiff: -50
        randomRange: 60
        scaleCurve: [0.6, 1.25, 1.1, 0.7]
        prefab: Picture { name: "hint"; size: 34; z: 1 }
        onSingleTranslateComplete: pulse.restart()
    }
    collectAnimation: PlayableAssetData {
        PopulateAndTranslateAsset { config: flight; duration: 2 * Theme.slow }
        Cue { start: Theme.slow; onReached: chime.playSound() }
        ElemLerpAsset { config: counter; start: Theme.slow; duration: Theme.slow }
        // Leaves time to read the new number.
        Cue { start: 2 * Theme.slow + Theme.normal }
    }

    SoundForTimeline { id: chime; sound: Sound.HintReward }

    NumberAnimation { id: pulse; target: bulb; property: "scale"; from: 1.35; to: 1; duration: Theme.quick }

    Card { anchors.fill: parent; radius: height / 2 }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceTiny

        Picture { id: bulb; name: "hint"; size: 24 }
        Label { height: bulb.height; text: amount.text; strong: true }
    }
}
