// Answers of the account, offline and take-over commands.

export interface InitUserResult {
  success: boolean;
  error: string | null;
}

export interface UserInfoResponse {
  id: string;
  username: string;
  email: string;
  authorName: string;
  groupId: number;
}

export interface SyncUserData {
  userId: string;
  username: string;
  email: string;
}

export interface OfflineResult {
  success: boolean;
  error: string | null;
  userId: string | null;
}

export interface OfflineModeStatus {
  enabled: boolean;
  syncInterval: number;
  hasPin: boolean;
  lastUserId: string | null;
}

export interface AutoMigrationResult {
  migrated: boolean;
  userId: string | null;
  tokenMigrated: boolean;
  keyMigrated: boolean;
  pinMigrated: boolean;
  dbMigrated: boolean;
  error: string | null;
}
