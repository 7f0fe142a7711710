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

/**
 * Links inside the outlet navigate through the router instead of loading
 * a new page; a link with a target or a modifier key behaves as usual.
 */
export function interceptLinks(router: Router, root: HTMLElement): () => void {
  const onClick = (event: MouseEvent): void => {
    if (event.defaultPrevented || event.button !== 0 ||
        event.metaKey || event.ctrlKey || event.shiftKey) {
      return;
    }
    const link = (event.target as Element).closest('a');
    if (!link || link.target || link.origin !== window.location.origin) {
      return;
    }
    event.preventDefault();
    void router.navigate(link.pathname + link.search);
  };
  root.addEventListener('click', onClick);
  return () => root.removeEventListener('click', onClick);
}

// Views loaded once are kept, so that going back is instant.
export class ViewCache {
  private readonly views = new Map<string, Promise<View>>();

  constructor(private readonly limit = 8) {}

  wrap(key: string, load: () => Promise<View>): () => Promise<View> {
    return () => {
      let view = this.views.get(key);
      if (view === undefined) {
        view = load().catch((err: unknown) => {
          // A failed load is not kept: the next visit tries again.
          this.views.delete(key);
          throw err;
        });
        this.views.set(key, view);
        this.evict();
      }
      return view;
    };
  }

  private evict(): void {
    while (this.views.size > this.limit) {
      const oldest = this.views.keys().next();
      if (oldest.done) {
        break;
      }
      this.views.delete(oldest.value);
    }
  }
}

type QueryValue = string | number | boolean | undefined;

/* Builds "?a=1&b=two" from an object, leaving out undefined values. */
export function query(params: Record<string, QueryValue>): string {
  const parts = Object.entries(params)
    .filter(([, value]) => value !== undefined)
    .map(([key, value]) =>
      `${encodeURIComponent(key)}=${encodeURIComponent(String(value))}`);
  return parts.length === 0 ? '' : '?' + parts.join('&');
}

export function describe(direction: Direction, match: RouteMatch): string {
  switch (direction) {
    case Direction.Forward:
      return `to ${match.path}`;
    case Direction.Back: {
      const names = Object.keys(match.params);
      return names.length > 0
        ? `back to ${match.path} (${names.join(', ')})`
        : `back to ${match.path}`;
    }
    default: {
      const never: never = direction;
      throw new Error(`unknown direction ${String(never)}`);
    }
  }
}

export const routes = (router: Router, cache: ViewCache): Router =>
  router
    .add('/', cache.wrap('home', () => import('./home').then((m) => m.default)))
    .add('/users/:id',
         cache.wrap('user', () => import('./user').then((m) => m.default)),
         signedIn)
    .add('/settings', () => import('./settings').then((m) => m.default),
         signedIn,
         async () => (await fetch('/api/can-edit')).ok);
