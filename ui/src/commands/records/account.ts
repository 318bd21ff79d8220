// Answers of the account, offline and take-over commands.

export type { AutoMigrationResult, InitUserResult, OfflineModeStatus, OfflineResult, SyncUserData, UserInfoResponse } from '../generated/commandTable';
