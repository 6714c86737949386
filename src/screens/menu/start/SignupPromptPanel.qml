import Tavlo.Screens.Menu

Reminder {
    titleId: "signup_title"
    iconName: "cloud_upload"
    hintId: "email_backup_hint"
    acceptId: "register"
    onAccepted: page.navigation.NavigateTo("Register")
}
