// Typed operations of the shell, account, offline and take-over commands.
import { invokeCommand } from './invokeCommand';
import type {
  AutoMigrationResult,
  InitUserResult,
  OfflineModeStatus,
  OfflineResult,
  SyncUserData,
  UserInfoResponse,
} from './records/account';

export const getPlatform = () => invokeCommand<string>('get_platform');

export const initUser = (userId: string) => invokeCommand<InitUserResult>('init_user', { data: { userId } });
export const dbInitialize = (userId: string, encryptionKey: string) =>
  invokeCommand<boolean>('db_initialize', { userId, encryptionKey });

export const getToken = () => invokeCommand<string | null>('get_token');
export const setToken = (token: string) => invokeCommand<null>('set_token', { token });
export const removeToken = () => invokeCommand<null>('remove_token');

export const getUserEncryptionKey = (userId: string) =>
  invokeCommand<string | null>('get_user_encryption_key', { userId });
export const getUserInfo = () => invokeCommand<UserInfoResponse>('get_user_info');
export const syncUser = (record: SyncUserData) => invokeCommand<boolean>('sync_user', { data: record });

export const offlinePinSet = (pin: string) => invokeCommand<OfflineResult>('offline_pin_set', { data: { pin } });
export const offlinePinVerify = (pin: string) => invokeCommand<OfflineResult>('offline_pin_verify', { data: { pin } });
export const offlineModeGet = () => invokeCommand<OfflineModeStatus>('offline_mode_get');
export const offlineModeSet = (enabled: boolean, syncIntervalDays: number) =>
  invokeCommand<null>('offline_mode_set', { data: { enabled, syncIntervalDays } });

export const autoMigrateElectron = () => invokeCommand<AutoMigrationResult>('auto_migrate_electron');
