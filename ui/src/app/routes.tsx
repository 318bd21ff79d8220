import { Navigate, createBrowserRouter, type RouteObject } from 'react-router';

import { BookLayout } from '../book/BookLayout';
import { BookPage } from '../screens/BookPage';
import { ChapterPage } from '../screens/ChapterPage';
import { HomeScreen } from '../screens/HomeScreen';
import { LoginPage } from '../screens/LoginPage';
import { OfflineLoginPage } from '../screens/OfflineLoginPage';
import { RegisterPage } from '../screens/RegisterPage';
import { ResetPasswordPage } from '../screens/ResetPasswordPage';
import { AppProviders } from './AppProviders';
import { LoginProviders } from './LoginProviders';

// The sign-in window's routes under its providers, the main window's under
// the application's. The wrappers have no path of their own, so moving
// between the home and book routes keeps the frame and its state.
export const routes: RouteObject[] = [
  {
    element: <LoginProviders />,
    children: [
      { path: '/login', element: <LoginPage /> },
      { path: '/login/login', element: <LoginPage /> },
      { path: '/login/register', element: <RegisterPage /> },
      { path: '/login/reset-password', element: <ResetPasswordPage /> },
      { path: '/login/offline', element: <OfflineLoginPage /> },
    ],
  },
  {
    element: <AppProviders />,
    children: [
      { path: '/', element: <HomeScreen /> },
      {
        element: <BookLayout />,
        children: [
          { path: '/book/:bookId', element: <BookPage /> },
          { path: '/book/:bookId/chapter/:chapterId', element: <ChapterPage /> },
        ],
      },
    ],
  },
  // A path of no screen leads home rather than to an empty window.
  { path: '*', element: <Navigate to="/" replace /> },
];

export const createRouter = () => createBrowserRouter(routes);
