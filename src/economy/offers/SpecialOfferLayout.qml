import Quillory

HintOfferFrame {
    title: Strings.get("Offer_Special_Title")
    description: Strings.get("Offer_Special_Description")
    picture: "shop/special_offer"
}
