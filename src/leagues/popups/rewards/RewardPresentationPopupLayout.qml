import QtQuick
import Quillory

RewardPresentationPopup {
    anchors.fill: parent
    openAnimation: frame.openAnimation
    closeAnimation: frame.closeAnimation
    closeButton: frame.closeButton
    faqButton: frame.faqButton
    list: rewards
    leagueMedalTemplate: MedalsRow {}
    badgeTemplate: BadgesRow {}
    titleTemplate: RewardListItemBehaviour {
        id: section

        width: parent.width
        height: 44

        FittedLabel {
            anchors { fill: parent; leftMargin: Theme.spaceTiny }
            horizontalAlignment: Text.AlignLeft
            text: section.title
            size: Theme.textLarge
            strong: true
        }
    }

    PageFrame {
        id: frame

        title: Strings.get("Rewards_Title")

        ScrollList { id: rewards; anchors.fill: parent }
    }
}
