import QtQuick
import Quillory

StopAdsPresentationPopupExposer {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    closeButton: frame.closeButton
    buyButton: buy
    productPiceText: TextWidget { id: price }

    PopupFrame {
        id: frame

        title: Strings.get("Offer_StopAds_Title")
        spacing: Theme.spaceLarge

        Showcase { width: frame.contentWidth; picture: "shop/stop_ads" }

        Label {
            width: frame.contentWidth
            balanced: true
            text: Strings.get("Offer_StopAds_Description")
            color: Theme.inkSoft
        }

        PushButton {
            id: buy

            objectName: "buyButton"
            width: frame.contentWidth
            kind: PushButton.Success
            text: price.text
        }
    }
}
