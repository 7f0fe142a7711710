/**
 * router.ts - a tiny client-side router: routes with parameters,
 * guards and lazy-loaded views.
 */
import type { View } from './view';

export interface RouteMatch {
  path: string;
  params: Record<string, string>;
}

type Guard = (match: RouteMatch) => boolean | Promise<boolean>;

interface Route {
  pattern: RegExp;
  keys: string[];
  load: () => Promise<View>;
  guards: Guard[];
}

/* Turns "/users/:id/posts/:post" into a pattern and its keys. */
function compile(path: string): { pattern: RegExp; keys: string[] } {
  const keys: string[] = [];
  const source = path
    .split('/')
    .map((part) => {
      if (part.startsWith(':')) {
        keys.push(part.slice(1));
        return '([^/]+)';
      }
      return part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
    })
    .join('/');
  return { pattern: new RegExp(`^${source}/?$`), keys };
}

export class Router {
  private routes: Route[] = [];
  private current: View | null = null;

  constructor(private readonly outlet: HTMLElement,
              private readonly base = '') {
    window.addEventListener('popstate', () => {
      void this.resolve(window.location.pathname);
    });
  }

  add(path: string, load: () => Promise<View>,
      ...guards: Guard[]): this {
    const { pattern, keys } = compile(this.base + path);
    this.routes.push({ pattern, keys, load, guards });
    return this;
  }

  match(path: string): [Route, RouteMatch] | null {
    for (const route of this.routes) {
      const found = route.pattern.exec(path);
      if (!found) {
        continue;
      }
      const params: Record<string, string> = {};
      route.keys.forEach((key, i) => {
        params[key] = decodeURIComponent(found[i + 1]);
      });
      return [route, { path, params }];
    }
    return null;
  }

  async navigate(path: string): Promise<boolean> {
    const ok = await this.resolve(path);
    if (ok) {
      window.history.pushState({}, '', path);
    }
    return ok;
  }

  // Resolves a path to its view; false when no route takes it or a guard refuses.
  private async resolve(path: string): Promise<boolean> {
    const found = this.match(path);
    if (found === null) {
      this.outlet.textContent = 'Not found';
      return false;
    }
    const [route, match] = found;
    for (const guard of route.guards) {
      if (!(await guard(match))) {
        return false;
      }
    }
    try {
      const view = await route.load();
      this.current?.unmount();
      this.current = view;
      view.mount(this.outlet, match.params);
    } catch (err: unknown) {
      const message = err instanceof Error ? err.message
                                           : String(err);
      this.outlet.textContent = `Could not load the page: ${message}`;
      return false;
    }
    return true;
  }
}

export const signedIn: Guard = () =>
  document.cookie.split(';').some((c) => c.trim().startsWith('session='));

export enum Direction {
  Forward = 'forward',
  Back = 'back',
}
