# frozen_string_literal: true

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

module Digest
  # Subscribers kept in a CSV file, one a line: name, email, topics.
  class Store
    include Enumerable

    HEADER = %w[name email topics].freeze

    def initialize(path)
      @path = path
      @subscribers = []
      load if File.exist?(path)
    end

    def each(&block)
      @subscribers.each(&block)
    end

    def add(name:, email:,
            topics: [])
      raise ArgumentError, "bad address #{email}" unless email.include?('@')

      @subscribers.reject! { |s| s.email.casecmp?(email) }
      @subscribers << Subscriber.new(name: name, email: email, topics: topics)
      self
    end

    def save
      tmp = "#{@path}.tmp"
      File.open(tmp, 'w') do |file|
        file.puts HEADER.join(',')
        each do |s|
          file.puts [s.name, s.email, s.topics.join(' ')].join(',')
        end
      end
      File.rename(tmp, @path)
    ensure
      File.delete(tmp) if tmp && File.exist?(tmp)
    end

    def by_topic
      each_with_object(Hash.new { |h, k| h[k] = [] }) do |s, groups|
        s.topics.each { |topic| groups[topic] << s }
      end
    end

    private

    def load
      File.foreach(@path).with_index do |line, number|
        next if number.zero? || line.strip.empty?

        name, email, topics = line.chomp.split(',', 3)
        @subscribers << Subscriber.new(name: name, email: email,
                                       topics: topics.to_s.split)
      end
    end
  end

  # When the digest goes out: a weekday and an hour, read from "monday 9".
  Schedule = Struct.new(:weekday, :hour) do
    DAYS = %w[sunday monday tuesday wednesday thursday friday saturday].freeze

    def self.parse(text)
      case text.split
      in [day, hour] if DAYS.include?(day.downcase)
        new(DAYS.index(day.downcase), Integer(hour))
      in [day]
        new(DAYS.index(day.downcase) || 1, 9)
      else
        raise ArgumentError, "cannot read schedule #{text.inspect}"
      end
    end

    def due?(time)
      time.wday == weekday && time.hour == hour
    end

    def next_after(time)
      candidate = Time.new(time.year, time.month, time.day, hour)
      candidate += 24 * 3600 until candidate > time && candidate.wday == weekday
      candidate
    end
  end

  # Sends when due, trying a busy server again a few times before giving up.
  def self.run(store, articles, schedule, mailer: Mailer.new, now: Time.now)
    return :not_due unless schedule.due?(now)

    attempts = 0
    begin
      attempts += 1
      mailer.deliver(store.to_a, articles)
    rescue Mailer::DeliveryError => e
      if attempts < 3
        sleep(2**attempts)
        retry
      end
      warn e.message
      return :failed
    end
    report = lambda do |count|
      format('%<count>d digest%<s>s sent at %<at>s',
             count: count, s: count == 1 ? '' : 's', at: now.strftime('%H:%M'))
    end
    puts report.call(mailer.sent)
    :sent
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
