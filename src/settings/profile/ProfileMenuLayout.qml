import QtQuick
import Quillory

ProfileMenu {
    anchors.fill: parent
    viewIn: frame.viewIn
    viewOut: frame.viewOut
    backButton: back
    reward: rewards
    stopPub: stopAds
    faq: help
    contactUs: support
    confidentiality: privacy
    consent: adConsent
    musicButton: music
    soundButton: sound
    vibrationButton: vibration
    darckModeButton: darkMode
    notificationButton: notification
    keyboardSwitcher: keyboard
    languageSwitcher: language
    stopPubPrice: TextWidget { id: price }
    versionText: LocalizationReference { id: version; key: "Profile_Version" }

    ScreenFrame {
        id: frame

        FittedLabel {
            id: title

            anchors.horizontalCenter: parent.horizontalCenter
            width: column.width - 2 * Theme.touchSize
            height: Theme.headerHeight
            text: Strings.get("Profile_Title")
            size: Theme.textLarge + 1
            strong: true
        }

        IconButton {
            id: back

            objectName: "backButton"
            anchors.verticalCenter: title.verticalCenter
            x: column.x - Theme.spaceTiny
            icon: "chevron-left"
        }

        Flickable {
            objectName: "settingsList"
            anchors { fill: parent; topMargin: title.height }
            contentHeight: column.height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column

                objectName: "screenColumn"

                x: (frame.width - width) / 2
                width: Theme.column(frame.width, Theme.space)
                topPadding: Theme.spaceTiny
                bottomPadding: Theme.spaceLarge
                spacing: Theme.space

                ProfileBanner {
                    id: rewards

                    objectName: "rewardButton"
                    picture: "trophy"
                    title: Strings.get("Profile_Rewards")
                    text: Strings.get("Profile_Rewards_Description")
                    color: Theme.goldSoft

                    Icon {
                        name: "chevron-right"
                        size: 15
                        color: Theme.inkSoft
                    }
                }

                ProfileBanner {
                    id: stopAds

                    objectName: "stopAdsButton"
                    picture: "shop/stop_ads"
                    title: Strings.get("Shop_StopAds")
                    text: Strings.get("Shop_StopAds_Description")

                    Label {
                        text: price.text
                        strong: true
                        color: Theme.accentInk
                    }
                }

                SettingGroup {
                    LangeTypeSwitcherExposer {
                        id: language

                        width: parent.width
                        height: languageFrame.height
                        button: languageFrame.button
                        choiceArea: languageFrame.choiceArea
                        openAnimation: languageFrame.openAnimation
                        closeAnimation: languageFrame.closeAnimation

                        SwitcherFrame {
                            id: languageFrame

                            switcher: language
                            icon: "translate"
                            text: Strings.get("Profile_Language")
                        }
                    }

                    KeyboardTypeSwitcherExposer {
                        id: keyboard

                        width: parent.width
                        height: keyboardFrame.height
                        button: keyboardFrame.button
                        choiceArea: keyboardFrame.choiceArea
                        openAnimation: keyboardFrame.openAnimation
                        closeAnimation: keyboardFrame.closeAnimation

                        SwitcherFrame {
                            id: keyboardFrame

                            switcher: keyboard
                            icon: "keyboard-fill"
                            text: Strings.get("Profile_Keyboard")
                        }
                    }
                }

                SettingGroup {
                    SettingToggle {
                        id: music

                        objectName: "musicButton"
                        icon: "music-note-beamed"
                        text: Strings.get("Profile_Music")
                    }

                    SettingToggle {
                        id: sound

                        objectName: "soundButton"
                        icon: "volume-up-fill"
                        text: Strings.get("Profile_Sound")
                    }

                    SettingToggle {
                        id: vibration

                        objectName: "vibrationButton"
                        icon: "phone-vibrate-fill"
                        text: Strings.get("Profile_Vibration")
                    }

                    SettingToggle {
                        id: darkMode

                        objectName: "darkModeButton"
                        icon: "moon-stars-fill"
                        text: Strings.get("Profile_DarkMode")
                    }

                    SettingToggle {
                        id: notification

                        objectName: "notificationButton"
                        icon: "bell-fill"
                        text: Strings.get("Profile_Notifications")
                    }
                }

                SettingGroup {
                    SettingLink {
                        id: help

                        objectName: "helpButton"
                        icon: "question-circle-fill"
                        text: Strings.get("Profile_Help")
                    }

                    SettingLink {
                        id: support

                        objectName: "supportButton"
                        icon: "envelope-fill"
                        text: Strings.get("Options_ContactSupport")
                    }

                    SettingLink {
                        id: privacy

                        objectName: "privacyButton"
                        icon: "shield-lock-fill"
                        text: Strings.get("Profile_Privacy")
                    }

                    SettingLink {
                        id: adConsent

                        objectName: "adConsentButton"
                        icon: "ui-checks"
                        text: Strings.get("Profile_Consent")
                        arrow: "chevron-right"
                    }
                }

                Label {
                    width: parent.width
                    text: version.text
                    size: Theme.textSmall
                    color: Theme.inkSoft
                }
            }
        }
    }
}
