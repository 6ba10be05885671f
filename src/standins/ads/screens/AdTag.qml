import QtQuick
import Quillory

// Marks what is an advertisement.
RoundedRectangle {
    width: label.width + 2 * Theme.spaceSmall
    height: label.height + Theme.spaceSmall
    radius: Theme.radiusSmall
    color: Theme.goldSoft

    Label {
        id: label

        anchors.centerIn: parent
        text: Strings.get("Ads_Label")
        size: Theme.textSmall
        strong: true
        color: Theme.goldInk
    }
}
