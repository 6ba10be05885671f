import QtQuick
import Quillory

DailyRewardFiveDaysPopup {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    continueButton: proceed
    hintTokenReward: LocalizationReference { id: hints; key: "Common_Hints" }
    doubleExplained: LocalizationReference { id: doubleStar; key: "DailyReward_DoubleStar" }

    PopupFrame {
        id: frame

        title: Strings.get("DailyReward_FullStreak_Title")
        closable: false

        Showcase { width: frame.contentWidth; picture: "gift/grand"; won: true }
        PerkRow { width: frame.contentWidth; picture: "shop/pack_2"; text: hints.text }
        PerkRow { width: frame.contentWidth; picture: "gift/double_star"; text: doubleStar.text }

        Label {
            width: frame.contentWidth
            balanced: true
            text: Strings.get("DailyReward_FullStreak_Description")
            color: Theme.inkSoft
        }

        PushButton {
            id: proceed

            objectName: "continueButton"
            width: frame.contentWidth
            text: Strings.get("Common_Continue")
        }
    }
}
