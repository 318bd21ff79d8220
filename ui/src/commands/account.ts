// Typed operations of the shell, account, offline and take-over commands.
import { invokeCommand } from './invokeCommand';
import type { SyncUserData } from './records/account';

export const getPlatform = () => invokeCommand('get_platform');

export const initUser = (userId: string) => invokeCommand('init_user', { data: { userId } });
export const dbInitialize = (userId: string, encryptionKey: string) =>
  invokeCommand('db_initialize', { userId, encryptionKey });

export const getToken = () => invokeCommand('get_token');
export const setToken = (token: string) => invokeCommand('set_token', { token });
export const removeToken = () => invokeCommand('remove_token');

export const getUserEncryptionKey = (userId: string) =>
  invokeCommand('get_user_encryption_key', { userId });
export const getUserInfo = () => invokeCommand('get_user_info');
export const syncUser = (record: SyncUserData) => invokeCommand('sync_user', { data: record });

export const offlinePinSet = (pin: string) => invokeCommand('offline_pin_set', { data: { pin } });
export const offlinePinVerify = (pin: string) => invokeCommand('offline_pin_verify', { data: { pin } });
export const offlineModeGet = () => invokeCommand('offline_mode_get');
export const offlineModeSet = (enabled: boolean, syncIntervalDays: number) =>
  invokeCommand('offline_mode_set', { data: { enabled, syncIntervalDays } });

export const autoMigrateElectron = () => invokeCommand('auto_migrate_electron');
