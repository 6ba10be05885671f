import QtQuick
import Quillory

// The countdown to the end of the league period.
RoundedRectangle {
    id: root

    readonly property TextWidget time: TextWidget {}

    implicitWidth: row.width + 2 * Theme.space
    implicitHeight: 32
    radius: height / 2
    color: Theme.accentSoft

    Row {
        id: row

        anchors.centerIn: parent
        spacing: Theme.spaceSmall

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "stopwatch"; size: Theme.textBody; color: Theme.accentInk }

        Label {
            text: root.time.text ? Strings.format("League_EndsIn", [root.time.text]) : Strings.get("League_Ended")
            size: Theme.textSmall + 1
            strong: true
            color: Theme.accentInk
        }
    }
}
