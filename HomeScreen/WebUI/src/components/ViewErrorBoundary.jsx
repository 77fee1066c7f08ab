import { Component } from 'react';

// Keeps a view that throws while rendering from taking the whole application down: the view
// shows `fallback` (an element, or a function of the error) until `resetKey` changes.
export class ViewErrorBoundary extends Component {
  state = { error: undefined, resetKey: undefined };

  static getDerivedStateFromError(error) {
    return { error: error ?? new Error('View failed') };
  }

  static getDerivedStateFromProps(props, state) {
    if (props.resetKey !== state.resetKey) {
      return { error: undefined, resetKey: props.resetKey };
    }
    return null;
  }

  componentDidCatch(error) {
    console.error('A view failed to render:', error);
  }

  render() {
    const { error } = this.state;
    if (error === undefined) {
      return this.props.children;
    }
    const { fallback = null } = this.props;
    return typeof fallback === 'function' ? fallback(error) : fallback;
  }
}
