#pragma once

#include <QObject>

namespace tavlo {

class AccountState;
class RemoteConfig;

// Copies the operator's settings into AccountState::remote(), on request and whenever the operator changes them.
class RemoteConfiguration : public QObject {
    Q_OBJECT

public:
    RemoteConfiguration(RemoteConfig& config, AccountState& account) : config(config), account(account) {}

    void ConfigRemoteConfig(const QString& gameVersion);
    // After a failure the values of the last fetch, or the defaults, are applied again.
    void FetchRemoteConfig();

signals:
    // Every value is in force. It does not come when one of them could not be parsed.
    void RemoteFetched();

private:
    void ApplyRemoteSettings();

    RemoteConfig& config;
    AccountState& account;
};

}  // namespace tavlo
