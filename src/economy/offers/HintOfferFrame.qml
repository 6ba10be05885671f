import QtQuick
import Quillory

// What the first-buy offer and the special offer share.
OfferWithAmountPresentationPopupExposer {
    id: root

    property alias title: frame.title
    property alias description: pitch.text
    property alias picture: showcase.picture

    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    closeButton: frame.closeButton
    buyButton: buy
    balance: wallet
    icon: showcase
    productPiceText: TextWidget { id: price }
    crossedProductText: TextWidget { id: usualPrice }
    amountText: LocalizationReference { id: amount; key: "Common_Hints" }

    BalancePill {
        id: wallet

        parent: frame.card
        anchors { right: parent.right; bottom: parent.top; bottomMargin: Theme.space }
        stage: root
    }

    PopupFrame {
        id: frame

        headroom: wallet.height + Theme.space

        Showcase { id: showcase; width: frame.contentWidth }

        FittedLabel { width: frame.contentWidth; text: amount.text; size: Theme.textHuge; strong: true }

        Label { id: pitch; width: frame.contentWidth; color: Theme.inkSoft }

        Label {
            width: frame.contentWidth
            text: usualPrice.text
            size: Theme.textLarge
            color: Theme.dangerInk
            font.strikeout: true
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
