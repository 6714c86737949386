import Tavlo.Screens.Menu

Reminder {
    titleId: "rate_title"
    iconName: "star"
    hintId: "rate_hint"
    acceptId: "rate_accept"
    onAccepted: page.RateUsOk()
}
