import QtQuick
import Quillory

ConsentFormExposer {
    id: root

    anchors.fill: parent
    closeButton: frame.closeButton
    acceptButton: accept
    declineButton: decline

    PopupFrame {
        id: frame

        title: Strings.get("Ads_Consent_Title")

        Label {
            width: frame.contentWidth
            text: Strings.get("Ads_Consent_Text")
            color: Theme.inkSoft
        }

        Label {
            width: frame.contentWidth
            bottomPadding: Theme.spaceTiny
            text: Strings.get(root.consented ? "Ads_Consent_Given" : "Ads_Consent_Withheld")
            strong: true
        }

        // Neither answer is made to look like the expected one.
        Row {
            spacing: Theme.space

            PushButton {
                id: decline

                width: (frame.contentWidth - Theme.space) / 2
                kind: PushButton.Secondary
                text: Strings.get("Ads_Consent_Decline")
            }

            PushButton {
                id: accept

                width: decline.width
                kind: PushButton.Secondary
                text: Strings.get("Ads_Consent_Accept")
            }
        }
    }
}
