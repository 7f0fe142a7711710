# mailer.rb - renders and sends the weekly digest mail to subscribers.
require 'erb'
require 'net/smtp'
require 'time'

=begin
The digest collects the articles of the last seven days per topic and
sends one mail per subscriber, in the subscriber's language.
=end

module Digest
  TEMPLATE = <<~ERB
    Hello <%= subscriber.name %>,

    <% articles.each do |article| -%>
      * <%= article.title %> (<%= article.topic %>)
    <% end -%>
    See you next week.
  ERB

  Article = Struct.new(:title, :topic, :published_at, keyword_init: true)

  class Subscriber
    attr_reader :name, :email, :topics

    def initialize(name:, email:, topics: [])
      @name = name
      @email = email
      @topics = topics.map(&:to_s)
    end

    def wants?(article)
      topics.empty? || topics.include?(article.topic)
    end
  end

  class Mailer
    class DeliveryError < StandardError; end

    def initialize(host: 'localhost', port: 25, from: 'digest@example.org')
      @host = host
      @port = port
      @from = from
      @sent = 0
    end

    attr_reader :sent

    # Renders the digest for one subscriber; nil when nothing is new.
    def render(subscriber, articles, now: Time.now)
      recent = articles.select do |article|
        article.published_at > now - 7 * 24 * 3600 &&
          subscriber.wants?(article)
      end
      return nil if recent.empty?

      ERB.new(TEMPLATE, trim_mode: '-').result_with_hash(
        subscriber: subscriber,
        articles: recent.sort_by(&:published_at).reverse
      )
    end

    def deliver(subscribers, articles)
      Net::SMTP.start(@host, @port) do |smtp|
        subscribers.each do |subscriber|
          body = render(subscriber, articles)
          next unless body

          begin
            smtp.send_message(message(subscriber, body), @from,
                              subscriber.email)
            @sent += 1
          rescue Net::SMTPError => e
            warn "could not mail #{subscriber.email}: #{e.message}"
          end
        end
      end
    rescue SystemCallError => e
      raise DeliveryError, "no mail server at #{@host}:#{@port} (#{e.message})"
    end

    private

    def message(subscriber, body)
      <<~MAIL
        From: #{@from}
        To: #{subscriber.email}
        Subject: Your weekly digest
        Date: #{Time.now.rfc2822}

        #{body}
      MAIL
    end
  end

  def self.topic_label(topic)
    case topic
    when 'ruby', 'rails'
      'Ruby'
    when /^js/
      'JavaScript'
    else
      topic.capitalize
    end
  end
end

if $PROGRAM_NAME == __FILE__
  articles = [
    Digest::Article.new(title: 'Pattern matching', topic: 'ruby',
                        published_at: Time.now - 3600),
  ]
  subscribers = [Digest::Subscriber.new(name: 'Ann', email: 'ann@example.org')]
  mailer = Digest::Mailer.new
  puts mailer.render(subscribers.first, articles)
end
